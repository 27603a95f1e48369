# Compares the export table of the built plug-in with its C entry points.
#   cmake -DLIBRARY=<file> -DFORMAT=pe|elf -DTOOL=<objdump|nm> -DEXPORTS_MAP=<exports.map>
#         -DSOURCE_DIR=<src> -P CheckExports.cmake
# The library must export exactly the functions marked ORLU_EXPORT in the
# sources, under their plain C names, and exactly the entry points the host
# knows (the global list of exports.map).
cmake_minimum_required(VERSION 3.25)

foreach(var LIBRARY FORMAT TOOL EXPORTS_MAP SOURCE_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckExports.cmake: ${var} is not set")
  endif()
endforeach()

# The names the host may look up.
file(READ ${EXPORTS_MAP} map_text)
string(REGEX REPLACE ".*global:(.*)local:.*" "\\1" map_text "${map_text}")
string(REGEX MATCHALL "[A-Za-z_][A-Za-z_0-9]*" allowed "${map_text}")

# The names the sources define as entry points.
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp)
set(marked)
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "^[ \t]*ORLU_EXPORT ")
  foreach(line IN LISTS lines)
    if(line MATCHES "([A-Za-z_][A-Za-z_0-9]*)[ ]*\\(")
      list(APPEND marked ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()

# The names in the library's export table.
if(FORMAT STREQUAL "pe")
  execute_process(COMMAND ${TOOL} -p ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TOOL} -p ${LIBRARY} failed")
  endif()
  # Only the name table of the export directory, up to the next blank line.
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)*" table "${dump}")
  string(REGEX MATCHALL "\t[[][ 0-9]+[]] [^\n]+" entries "${table}")
  list(TRANSFORM entries REPLACE "^\t[[][ 0-9]+[]] " "")
elseif(FORMAT STREQUAL "elf")
  execute_process(COMMAND ${TOOL} -D --defined-only --format=posix ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TOOL} -D ${LIBRARY} failed")
  endif()
  string(REGEX MATCHALL "(^|\n)[^ \n]+" entries "${dump}")
  list(TRANSFORM entries REPLACE "^\n" "")
  list(TRANSFORM entries REPLACE "@.*" "")
else()
  message(FATAL_ERROR "CheckExports.cmake: unknown FORMAT ${FORMAT}")
endif()
set(exported ${entries})

list(REMOVE_DUPLICATES marked)
list(SORT marked)
list(SORT exported)
message(STATUS "exported: ${exported}")

set(faults)
foreach(name IN LISTS exported)
  if(NOT name IN_LIST marked)
    list(APPEND faults "exported but not an entry point of the sources: ${name}")
  endif()
endforeach()
foreach(name IN LISTS marked)
  if(NOT name IN_LIST exported)
    list(APPEND faults "entry point missing from the export table (or decorated): ${name}")
  endif()
  if(NOT name IN_LIST allowed)
    list(APPEND faults "entry point unknown to the host: ${name}")
  endif()
endforeach()

# Every entry point the host knows must be there.
foreach(name IN LISTS allowed)
  if(NOT name IN_LIST exported)
    list(APPEND faults "entry point the host looks up is not exported: ${name}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "export table of ${LIBRARY}:\n  ${text}")
endif()
