# Runs a command and checks its exit status, for commands whose refusal is the point.
#   cmake -DEXPECT=N -DCOMMAND="prog|arg|..." [-DEMULATOR=...] -P expect_exit.cmake
cmake_minimum_required(VERSION 3.20)
string(REPLACE "|" ";" COMMAND "${COMMAND}")
execute_process(COMMAND ${EMULATOR} ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 60)
if(NOT "${status}" STREQUAL "${EXPECT}")
  string(REPLACE ";" " " shown "${COMMAND}")
  message(FATAL_ERROR "${shown}: exit status ${status}, expected ${EXPECT}\n${out}${err}")
endif()
