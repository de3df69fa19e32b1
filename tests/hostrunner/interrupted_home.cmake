# Plays a long script through one of Valve's libraries and ends the runner with SIGNAL after a
# moment, as Ctrl-C or a kill would: the scratch HOME it made in TMPDIR must be gone, and the
# runner must have ended by that signal.
#
#   cmake -DPROGRAM=... -DLIBRARY=... -DSCRATCH=... -DSIGNAL=INT|TERM -P interrupted_home.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/tmp)
# Far more frames than a moment holds: the signal always comes while the script plays.
string(REPEAT "wait getLeaderboardStatus() == 5 up to 100000 frames\n" 1000 waits)
file(WRITE ${SCRATCH}/long.tavrix "expect initSteam() == 1\n${waits}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${SCRATCH}/tmp
                        timeout --signal=${SIGNAL} --kill-after=20 2
                        ${PROGRAM} --steam-library ${LIBRARY} ${SCRATCH}/long.tavrix
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# timeout answers 124 when it sent the signal and the program ended by it; 137 after a kill.
if(NOT status EQUAL 124)
  message(FATAL_ERROR "status ${status}, not ended by SIG${SIGNAL}\n${out}\n${err}")
endif()
if(NOT out MATCHES "expect initSteam\\(\\) == 1: ok")
  message(FATAL_ERROR "the script did not start playing:\n${out}\n${err}")
endif()
file(GLOB left LIST_DIRECTORIES true ${SCRATCH}/tmp/*)
if(left)
  message(FATAL_ERROR "SIG${SIGNAL} left the scratch HOME behind: ${left}")
endif()
