# Runs a program against one of Valve's real steam_api builds: natively by the library path,
# under an emulator from a folder holding a copy of the program, the stand-in's client and
# Valve's DLL, as Windows finds a program's DLLs beside it.
#
#   cmake -DPROGRAM=... -DCLIENT=... -DVALVE=... -DDIR=... [-DEMULATOR=...] -DARGS=a;b
#         [-DREASONS=1] [-DOWN_GENERATION=1] -P run_through_valve.cmake
# REASONS=1 tells the program (as TAVRIX_VALVE_REASONS) that the library's start routine gives
# reasons of its own; OWN_GENERATION=1 (as TAVRIX_VALVE_OWN_GENERATION) that it has no
# SteamInternal_ContextInit.
cmake_minimum_required(VERSION 3.20)
if(NOT EXISTS ${VALVE})
  message(FATAL_ERROR "${VALVE} is missing: ./run test fetches Valve's libraries into build/valve")
endif()
if(EMULATOR)
  file(MAKE_DIRECTORY ${DIR})
  file(COPY ${PROGRAM} ${CLIENT} ${VALVE} DESTINATION ${DIR})
  get_filename_component(name ${PROGRAM} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TAVRIX_VALVE_REASONS=${REASONS}
                          TAVRIX_VALVE_OWN_GENERATION=${OWN_GENERATION}
                          ${EMULATOR} ${DIR}/${name} ${ARGS} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  get_filename_component(folder ${VALVE} DIRECTORY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${folder}
                          TAVRIX_VALVE_REASONS=${REASONS}
                          TAVRIX_VALVE_OWN_GENERATION=${OWN_GENERATION} ${PROGRAM} ${ARGS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
# Valve's library writes lines of its own to standard error, some without a line end: they come
# first, and the program's own output after them on lines of its own.
message("${err}\n${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}")
endif()
