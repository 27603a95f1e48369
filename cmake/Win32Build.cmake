# What the 32-bit Windows cross build needs beside the sources: header-only
# Boost and nlohmann-json without the build machine's /usr/include, zlib and
# GoogleTest for MinGW, the MinGW runtime DLLs beside the programs, and Wine
# to run the tests.

# Formatted output as on Linux ("1e+05", correctly rounded), not msvcrt's;
# windows.h without its min/max macros.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1 NOMINMAX WIN32_LEAN_AND_MEAN)

# Only these header trees of the build machine are visible to the cross compiler.
set(ORLU_CROSS_INCLUDE_DIR ${CMAKE_BINARY_DIR}/cross-include)
file(MAKE_DIRECTORY ${ORLU_CROSS_INCLUDE_DIR})
foreach(tree boost nlohmann)
  if(NOT EXISTS /usr/include/${tree})
    message(FATAL_ERROR "/usr/include/${tree} is missing: install its Debian -dev package")
  endif()
  file(CREATE_LINK /usr/include/${tree} ${ORLU_CROSS_INCLUDE_DIR}/${tree} SYMBOLIC)
endforeach()

add_library(Boost::headers INTERFACE IMPORTED GLOBAL)
target_include_directories(Boost::headers SYSTEM INTERFACE ${ORLU_CROSS_INCLUDE_DIR})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${ORLU_CROSS_INCLUDE_DIR})

# Debian's libz-mingw-w64-dev; linked statically, so no zlib1.dll is needed.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

# GoogleTest from the sources of Debian's googletest package.
set(ORLU_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${ORLU_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# All modules share one C++ runtime, as in the host process: exceptions and
# standard types cross the DLL boundaries. The runtime DLLs sit beside the
# programs, where the Windows loader looks first.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
foreach(dll libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
    message(FATAL_ERROR "MinGW runtime ${dll} not found")
  endif()
  file(COPY ${dll_path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endforeach()

# Tests run under 32-bit Wine with a private prefix in the build folder.
include(${CMAKE_CURRENT_LIST_DIR}/WineEnvironment.cmake)
find_program(ORLU_WINE wine REQUIRED)
set(ORLU_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
orlu_wine_environment(${ORLU_WINEPREFIX} ORLU_WINE_ENV)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env ${ORLU_WINE_ENV} ${ORLU_WINE})

# The test programs share one Wine session, started before the first of them
# and ended after the last.
function(orlu_add_wine_session_tests)
  foreach(action start end)
    add_test(NAME wine_session_${action} COMMAND ${CMAKE_COMMAND} -DPREFIX=${ORLU_WINEPREFIX} -DACTION=${action}
      -P ${PROJECT_SOURCE_DIR}/cmake/WineSession.cmake)
  endforeach()
  set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine_session_end PROPERTIES FIXTURES_CLEANUP wine)
endfunction()
