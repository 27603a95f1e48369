# Checks of the built library and the sources that need no test program.

# The plug-in exports exactly its C entry points, undecorated.
if(WIN32)
  set(orlu_export_format pe)
  set(orlu_export_tool ${CMAKE_OBJDUMP})
else()
  set(orlu_export_format elf)
  set(orlu_export_tool ${CMAKE_NM})
endif()
add_test(NAME plugin_exports
  COMMAND ${CMAKE_COMMAND}
    -DLIBRARY=$<TARGET_FILE:orlu>
    -DFORMAT=${orlu_export_format}
    -DTOOL=${orlu_export_tool}
    -DEXPORTS_MAP=${PROJECT_SOURCE_DIR}/src/frame/exports.map
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
    -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)

# Texts are single-byte ISO-8859-15 written as escapes: no source file
# carries a non-ASCII byte (and so no UTF-8).
add_test(NAME sources_ascii_only
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-ascii-sources ${PROJECT_SOURCE_DIR})
