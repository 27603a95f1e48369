# Starts or ends the Wine session that the Windows test programs share.
#   cmake -DPREFIX=<wine prefix> -DACTION=start|end -P WineSession.cmake
# start: a persistent Wine server and the prefix's system processes (created
# on first use), detached from every test's output, so that no test waits for
# them to end and no test pays for starting them. end: stops them all.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/WineEnvironment.cmake)

orlu_wine_environment(${PREFIX} environment)
foreach(entry IN LISTS environment)
  string(FIND "${entry}" "=" at)
  string(SUBSTRING "${entry}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${entry}" ${at} -1 value)
  set(ENV{${name}} "${value}")
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed: ${rc}")
  endif()
endfunction()

if(ACTION STREQUAL "start")
  # A session left over by an interrupted run of this prefix ends first.
  execute_process(COMMAND wineserver -k INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
  file(MAKE_DIRECTORY ${PREFIX})
  run(wineserver -p)
  run(wineboot --init)
elseif(ACTION STREQUAL "end")
  run(wineserver -k)
else()
  message(FATAL_ERROR "WineSession.cmake: ACTION must be start or end")
endif()
