# Runs tavrix-host on one script (under the emulator in the win32 build) and checks what it
# did: the exit status, and as asked the whole standard output against a checked-in file,
# texts that must appear in standard output or standard error, or an empty standard output.
# Line endings are normalised first, so the Windows build's CRLF output compares equal.
#
#   cmake -DPROGRAM=... [-DEMULATOR=...] -DSCRIPT=... -DEXIT=N [-DARGS=...]
#         [-DOUTPUT=file] [-DSTDOUT_HAS=text] [-DSTDERR_HAS=text] [-DSTDOUT_EMPTY=ON]
#         -P run_script.cmake
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS} ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\r\n" "\n" out "${out}")
string(REPLACE "\r\n" "\n" err "${err}")

set(problems "")
if(NOT "${status}" STREQUAL "${EXIT}")
  string(APPEND problems "exit status ${status}, expected ${EXIT}\n")
endif()
if(DEFINED OUTPUT)
  file(READ ${OUTPUT} expected)
  string(REPLACE "\r\n" "\n" expected "${expected}")
  if(NOT out STREQUAL expected)
    # Finds the first differing line by walking both texts (no CMake lists: output may hold
    # ';' and '[' which lists treat specially).
    set(line 1)
    set(got "${out}")
    set(want "${expected}")
    while(TRUE)
      string(FIND "${got}" "\n" g_end)
      string(FIND "${want}" "\n" w_end)
      if(g_end EQUAL -1 OR w_end EQUAL -1)
        break()
      endif()
      string(SUBSTRING "${got}" 0 ${g_end} g)
      string(SUBSTRING "${want}" 0 ${w_end} w)
      if(NOT g STREQUAL w)
        break()
      endif()
      math(EXPR g_end "${g_end} + 1")
      math(EXPR w_end "${w_end} + 1")
      string(SUBSTRING "${got}" ${g_end} -1 got)
      string(SUBSTRING "${want}" ${w_end} -1 want)
      math(EXPR line "${line} + 1")
    endwhile()
    set(shown ${line})
    string(APPEND problems "output differs from ${OUTPUT} at line ${shown}\n")
  endif()
endif()
if(DEFINED STDOUT_HAS)
  string(FIND "${out}" "${STDOUT_HAS}" at)
  if(at EQUAL -1)
    string(APPEND problems "standard output lacks: ${STDOUT_HAS}\n")
  endif()
endif()
if(DEFINED STDERR_HAS)
  string(FIND "${err}" "${STDERR_HAS}" at)
  if(at EQUAL -1)
    string(APPEND problems "standard error lacks: ${STDERR_HAS}\n")
  endif()
endif()
if(STDOUT_EMPTY AND NOT out STREQUAL "")
  string(APPEND problems "standard output is not empty: the script ran\n")
endif()

if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${SCRIPT}:\n${problems}--- standard output:\n${out}--- standard error:\n${err}")
endif()
