# Runs a program beside one of Valve's real libsteam_api.so with no Steam client: the library
# first on the library path, HOME an empty scratch folder (so a Steam installation on the
# machine cannot answer), and the library's path in TAVRIX_VALVE_LIBRARY for the program to
# check that it is the one it got.
#
#   cmake -DPROGRAM=... -DVALVE=... -DHOME_DIR=... -P run_beside_valve.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT EXISTS ${VALVE})
  message(FATAL_ERROR "${VALVE} is missing: ./run test fetches Valve's libraries into build/valve")
endif()
file(REMOVE_RECURSE ${HOME_DIR})
file(MAKE_DIRECTORY ${HOME_DIR})
get_filename_component(folder ${VALVE} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${HOME_DIR} LD_LIBRARY_PATH=${folder}
                        TAVRIX_VALVE_LIBRARY=${VALVE} ${PROGRAM}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${err}\n${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}")
endif()
