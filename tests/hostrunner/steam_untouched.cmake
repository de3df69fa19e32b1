# Plays an example through one of Valve's libraries and checks that nothing outside the runner's
# own process was set up for it: natively a fresh HOME stays empty (no ~/.steam made); under
# Wine (32-bit or wine64) no ~/.steam either, and the prefix's registry gains no
# HKCU\Software\Valve\Steam\ActiveProcess key.
#
#   cmake -DPROGRAM=... -DLIBRARY=... -DSCRIPT=... -DSCRATCH=... [-DEMULATOR=...] [-DPREFIX=...]
#         -P steam_untouched.cmake
# Without PREFIX under an emulator, the prefix is WINEPREFIX's.
cmake_minimum_required(VERSION 3.20)
if(EMULATOR AND NOT PREFIX AND DEFINED ENV{WINEPREFIX})
  set(PREFIX $ENV{WINEPREFIX})
endif()
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${SCRATCH} ${EMULATOR} ${PROGRAM}
                        --steam-library ${LIBRARY} ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${out}\n${err}")
endif()
if(EMULATOR)
  # Wine keeps folders of its own in HOME; Steam's must not be among them.
  if(EXISTS ${SCRATCH}/.steam)
    message(FATAL_ERROR "the runner made ${SCRATCH}/.steam")
  endif()
else()
  file(GLOB_RECURSE left LIST_DIRECTORIES true ${SCRATCH}/*)
  file(GLOB hidden LIST_DIRECTORIES true ${SCRATCH}/.*)
  if(left OR hidden)
    message(FATAL_ERROR "the runner left files in HOME: ${left} ${hidden}")
  endif()
endif()
if(PREFIX)
  execute_process(COMMAND /usr/lib/wine/wineserver -w)
  file(READ ${PREFIX}/user.reg registry)
  string(FIND "${registry}" "Valve\\\\Steam\\\\ActiveProcess" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the registry of ${PREFIX} holds Valve's ActiveProcess key")
  endif()
endif()
