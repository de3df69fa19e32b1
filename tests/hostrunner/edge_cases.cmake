# The host runner against what a new user may hand it, one CASE per run: relative and empty
# plugin paths, plugin files that are cut short or are no library, scripts that are too large,
# ask for too many record bytes or are no regular file, and names outside ASCII. Each case
# builds its files in its own scratch folder, runs tavrix-host (under the emulator in the win32
# build) and checks the exit status and what it said.
#
#   cmake -DCASE=... -DPROGRAM=... [-DEMULATOR=...] -DPLUGIN=... -DSTANDIN=... -DSCRATCH=...
#         -DEXAMPLES=... -DWINDOWS=ON|OFF -P edge_cases.cmake
cmake_minimum_required(VERSION 3.20)
get_filename_component(plugin_name ${PLUGIN} NAME)
set(dir ${SCRATCH}/${CASE})
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
set(script ${EXAMPLES}/no_steam.tavrix) # a script that passes without a Steam world

set(problems "")
# Runs the program in `where` with the given arguments; checks the exit status and that
# standard error holds `err_has` (when not empty).
function(play where status err_has)
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGN} WORKING_DIRECTORY ${where}
                  RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  string(REPLACE "\r\n" "\n" err "${err}")
  set(p "")
  if(NOT "${got}" STREQUAL "${status}")
    string(APPEND p "exit status ${got}, expected ${status}\n")
  endif()
  if(NOT "${err_has}" STREQUAL "")
    string(FIND "${err}" "${err_has}" at)
    if(at EQUAL -1)
      string(APPEND p "standard error lacks: ${err_has}\n")
    endif()
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  if(NOT p STREQUAL "")
    string(REPLACE ";" " " shown "${ARGN}")
    set(problems "${problems}in ${where}: ${shown}\n${p}--- standard output:\n${out}--- standard error:\n${err}\n"
        PARENT_SCOPE)
  endif()
endfunction()

if(CASE STREQUAL "relative_plugin")
  # A file named like the plugin in the current folder, but no plugin at all: the runner must
  # load it (and refuse it), not the build's own plugin found by a library search.
  file(MAKE_DIRECTORY ${dir}/sub)
  file(COPY_FILE ${STANDIN} ${dir}/${plugin_name})
  play(${dir} 2 "has no export A6_DLLAPI" --plugin ${plugin_name} ${script})
  play(${dir}/sub 2 "has no export A6_DLLAPI" --plugin ../${plugin_name} ${script})
  # And the real plugin, copied there with its stand-in, plays from a relative path.
  file(MAKE_DIRECTORY ${dir}/real)
  file(COPY_FILE ${PLUGIN} ${dir}/real/${plugin_name})
  play(${dir}/sub 0 "" --plugin ../real/${plugin_name} ${script})
elseif(CASE STREQUAL "empty_plugin_path")
  # An empty argument does not survive a CMake list: called directly.
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} --plugin "" ${script}
                  RESULT_VARIABLE got ERROR_VARIABLE err TIMEOUT 120)
  string(FIND "${err}" "--plugin needs the path of a plugin file" at)
  if(NOT got EQUAL 2 OR at EQUAL -1)
    set(problems "--plugin \"\": exit status ${got}, standard error:\n${err}\n")
  endif()
elseif(CASE STREQUAL "plugin_not_whole")
  file(SIZE ${PLUGIN} size)
  math(EXPR most "${size} * 3 / 5")
  foreach(cut 100 1000 ${most})
    execute_process(COMMAND head -c ${cut} ${PLUGIN} OUTPUT_FILE ${dir}/cut${cut}_${plugin_name})
    play(${dir} 2 "the file is cut short" --plugin cut${cut}_${plugin_name} ${script})
  endforeach()
  # The plugin with its header saying it is of the other word size: refused, naming the kind.
  if(WINDOWS)
    set(kind "-bit DLL; ")
  else()
    set(kind "-bit library; this program loads ")
  endif()
  file(COPY_FILE ${PLUGIN} ${dir}/other_${plugin_name})
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/flip_word_size.sh
                          ${dir}/other_${plugin_name})
  play(${dir} 2 "${kind}" --plugin other_${plugin_name} ${script})
  file(WRITE ${dir}/text_${plugin_name} "not a library\n")
  if(WINDOWS)
    play(${dir} 2 "not a Windows DLL" --plugin text_${plugin_name} ${script})
  else()
    play(${dir} 2 "not a shared library" --plugin text_${plugin_name} ${script})
  endif()
  play(${dir} 2 "a folder, not a file" --plugin ${dir} ${script})
elseif(CASE STREQUAL "script_too_large")
  string(REPEAT "# A comment line of exactly sixty-four bytes, to pass the limit\n" 65536 big)
  file(WRITE ${dir}/big.tavrix "${big}#\n") # 4 MiB and 2 bytes
  play(${dir} 2 "the script is larger than 4 MiB" big.tavrix)
  file(WRITE ${dir}/fits.tavrix "${big}")
  play(${dir} 0 "" --plugin ${PLUGIN} fits.tavrix)
elseif(CASE STREQUAL "record_bytes")
  # 1,025 records of 64 KiB: one more than 64 MiB holds. Refused when read: nothing runs.
  set(lines "")
  foreach(i RANGE 1 1025)
    string(APPEND lines "getPlayerName(r${i}[65536])\n")
  endforeach()
  file(WRITE ${dir}/records.tavrix "${lines}")
  play(${dir} 2 "records.tavrix:1025: the script's string records would hold more than 64 MiB"
       records.tavrix)
  # The same record again and again holds one buffer only.
  string(REPEAT "getPlayerName(r[65536])\n" 2000 same)
  file(WRITE ${dir}/same.tavrix "${same}")
  play(${dir} 0 "" --plugin ${PLUGIN} same.tavrix)
elseif(CASE STREQUAL "not_a_file")
  play(${dir} 2 "a folder, not a file" ${dir})
  if(WINDOWS)
    # Reserved device names, with any extension, in any folder.
    play(${dir} 2 "a device name, not a file" nul.tavrix)
    play(${dir} 2 "a device name, not a file" aux.tavrix)
    play(${dir} 2 "a device name, not a file" sub/con.tavrix)
  endif()
  if(NOT WINDOWS OR EMULATOR)
    # Natively and under Wine alike: devices and a FIFO are named for what they are, and a file
    # whose size says 0 but which holds text is read to its end (it is no script here).
    execute_process(COMMAND mkfifo ${dir}/fifo.tavrix)
    play(${dir} 2 "not a regular file (a device or a pipe?)" /dev/zero)
    play(${dir} 2 "not a regular file (a device or a pipe?)" /dev/null)
    play(${dir} 2 "not a regular file (a device or a pipe?)" fifo.tavrix)
    play(${dir} 2 "status:1: " /proc/self/status)
  endif()
  play(${dir} 2 "no such file" missing.tavrix)
elseif(CASE STREQUAL "names_outside_ascii")
  # A script and a folder named outside any ANSI code page, and the runner itself copied with
  # the plugin and the stand-in into such a folder, finding the plugin beside itself.
  set(folder "${dir}/Spiële-名前")
  file(MAKE_DIRECTORY "${folder}/offline")
  file(COPY_FILE ${script} "${folder}/テスト-é.tavrix")
  play(${dir} 0 "" --plugin ${PLUGIN} "${folder}/テスト-é.tavrix")
  get_filename_component(program_name ${PROGRAM} NAME)
  get_filename_component(standin_name ${STANDIN} NAME)
  file(COPY_FILE ${PROGRAM} "${folder}/offline/${program_name}")
  file(COPY_FILE ${STANDIN} "${folder}/offline/${standin_name}")
  file(COPY_FILE ${PLUGIN} "${folder}/${plugin_name}")
  set(PROGRAM "${folder}/offline/${program_name}")
  play("${folder}" 0 "" "テスト-é.tavrix")
elseif(CASE STREQUAL "missing_steam")
  # The runner copied without the Steam it plays against: each missing file named with its
  # path, before anything is played; with the stand-in beside it, it plays again.
  get_filename_component(program_name ${PROGRAM} NAME)
  get_filename_component(standin_name ${STANDIN} NAME)
  file(COPY_FILE ${PROGRAM} ${dir}/${program_name})
  set(PROGRAM ${dir}/${program_name})
  play(${dir} 2 "cannot load the Steam stand-in " --plugin ${PLUGIN} ${script})
  if(NOT err MATCHES "${standin_name}: no such file")
    string(APPEND problems "without the stand-in: its file is not named\n")
  endif()
  play(${dir} 2 "cannot load the Steam stand-in " --sdk158 --plugin ${PLUGIN} ${script})
  if(NOT err MATCHES "sdk158[/\\]${standin_name}: no such file")
    string(APPEND problems "without the stand-in in sdk158: its file is not named\n")
  endif()
  file(COPY_FILE ${STANDIN} ${dir}/${standin_name})
  play(${dir} 2 "cannot load the Steam client face " --steam-library no/such/${standin_name}
       --plugin ${PLUGIN} ${script})
  if(NOT err MATCHES "steamclient(64)?[.](dll|so) \\(the Steam client behind Valve's library, beside this program\\): no such file")
    string(APPEND problems "without the client face: its file is not named\n")
  endif()
  play(${dir} 0 "" --plugin ${PLUGIN} ${script})
elseif(CASE STREQUAL "stand_in_limits")
  # Hundreds of requests in one frame are Steam's daily bread: no violation, the newest of each
  # kind answered.
  set(lines "board \"Weekly\"\nexpect initSteam() == 1\nfindLeaderboard(\"Weekly\")\nwait isLeaderboardReady()\n")
  foreach(i RANGE 1 1100) # more than the queue holds: the dropped finds make room
    string(APPEND lines "findLeaderboard(\"Weekly\")\n")
  endforeach()
  string(APPEND lines "wait isLeaderboardReady()\n")
  foreach(i RANGE 1 300)
    string(APPEND lines "uploadScore(${i})\n")
  endforeach()
  string(APPEND lines "wait getUploadStatus() != 0\nexpect getUploadStatus() == 1\n")
  string(APPEND lines "expect downloadScoresGlobal(1, 10) == 1\nwait isScoresReady()\n")
  string(APPEND lines "expect getLeaderboardItem_Score(0) == 300\n")
  file(WRITE ${dir}/many.tavrix "${lines}")
  play(${dir} 0 "" --plugin ${PLUGIN} many.tavrix)
  # Traced, the 1,100 finds log more lines than the stand-in keeps: the trace says so.
  play(${dir} 0 "" --plugin ${PLUGIN} --trace many.tavrix)
  if(NOT out MATCHES "steam: \\([0-9]+ earlier lines not kept: the stand-in keeps the newest 512\\)")
    string(APPEND problems "many.tavrix --trace: the lines the log did not keep are not told\n")
  endif()
  # More answers waiting than the stand-in holds: its own limit, exit 2, not a violation.
  string(REPEAT "requestStats()\n" 1100 stats)
  file(WRITE ${dir}/stats.tavrix "expect initSteam() == 1\n${stats}wait statsReceived()\n")
  play(${dir} 2 "" --plugin ${PLUGIN} stats.tavrix)
  if(NOT out MATCHES "stats.tavrix:1025: the Steam stand-in cannot simulate this, a limit of its own \\(not the plugin's fault\\): more than 1024 answers waiting at once"
     OR out MATCHES "violation")
    string(APPEND problems "stats.tavrix: no limit named, or a violation:\n${out}\n")
  endif()
  # Board names of 128 bytes or more: no board's. A world line with one is refused; finding
  # one reports the board missing.
  string(REPEAT "B" 128 long)
  file(WRITE ${dir}/board.tavrix "board \"${long}\"\n")
  play(${dir} 2 "board.tavrix:1: a board name of 128 bytes: Steam keeps board names below 128 bytes"
       board.tavrix)
  string(REPEAT "B" 200 longer)
  file(WRITE ${dir}/find.tavrix "expect initSteam() == 1\nfindLeaderboard(\"${longer}\")\nwait getLeaderboardStatus() != 0\nexpect getLeaderboardStatus() == -1\n")
  play(${dir} 0 "" --plugin ${PLUGIN} find.tavrix)
  # Names past the stand-in's 256 KiB, and a board full up to the player's own score.
  string(REPEAT "N" 1100 name)
  set(lines "")
  foreach(i RANGE 100 339)
    string(APPEND lines "user 76561198000000${i} \"${name}\"\n")
  endforeach()
  file(WRITE ${dir}/names.tavrix "${lines}")
  play(${dir} 2 "the world's names take more than 256 KiB" names.tavrix)
  set(lines "board \"Full\"\n")
  foreach(i RANGE 100 227)
    string(APPEND lines "entry 76561198000000${i} ${i}\n")
  endforeach()
  file(WRITE ${dir}/full.tavrix "${lines}")
  play(${dir} 2 "full.tavrix:129: too many entries on board \"Full\" (the stand-in holds 128 a board, the player's own score included)"
       full.tavrix)
elseif(CASE STREQUAL "small_mistakes")
  # Each mistake a new user makes, with what the runner answers: a script file's text, the exit
  # status, and what standard error (E) or standard output (O) then holds.
  set(one_entry "board \"Weekly\"\nentry 76561198000000103 500\nexpect initSteam() == 1\nfindLeaderboard(\"Weekly\")\nwait isLeaderboardReady()\nexpect downloadScoresGlobal(1, 10) == 1\nwait isScoresReady()\nwait isNamesReady() up to 5 frames\ngetLeaderboardItem_Name(0, n[64])\n")
  set(cases
    "unnamed_user|${one_entry}expect n == \"User 76561198000000103\"\n|0|O|expect n == \"User 76561198000000103\": ok"
    "empty_achievement|achievement \"\" \"Name\" \"Text\"\n|2|E|empty_achievement.tavrix:1: an achievement's API name is not empty"
    "empty_board|board \"\"\n|2|E|empty_board.tavrix:1: a board's name is not empty"
    "create_empty_board|expect initSteam() == 1\nfindOrCreateLeaderboard(\"\", 1, 1)\nwait getLeaderboardStatus() != 0\nexpect getLeaderboardStatus() == -1\nfindLeaderboard(\"\")\nwait getLeaderboardStatus() != 0\nexpect getLeaderboardStatus() == -1\n|0|O|done: all 3 expects held"
    "not_found_download|fault download not-found\n|2|E|not_found_download.tavrix:1: fault not-found does nothing to download requests"
    "not_found_stats|fault stats not-found\n|2|E|not_found_stats.tavrix:1: fault not-found does nothing to stats requests"
    "not_found_store|fault stats-store not-found\n|2|E|not_found_store.tavrix:1: fault not-found does nothing to stats-store requests"
    "binding_call|A6_DLLAPI()\n|2|E|binding_call.tavrix:1: A6_DLLAPI is the engine's binding call: the runner makes it once itself"
    "binding_expect|expect A6_DLLAPI() == 630\n|2|E|binding_expect.tavrix:1: A6_DLLAPI is the engine's binding call"
    "unquoted_text|getPlayerName(n[32])\nexpect n == Robin\n|2|E|unquoted_text.tavrix:2: expected a text in quotes, found Robin without quotes (write \"Robin\")")
  foreach(case ${cases})
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 text)
    list(GET fields 2 status)
    list(GET fields 3 stream)
    list(GET fields 4 wanted)
    file(WRITE ${dir}/${name}.tavrix "${text}")
    if(stream STREQUAL "E")
      play(${dir} ${status} "${wanted}" --plugin ${PLUGIN} ${name}.tavrix)
    else()
      play(${dir} ${status} "" --plugin ${PLUGIN} ${name}.tavrix)
      string(FIND "${out}" "${wanted}" at)
      if(at EQUAL -1)
        string(APPEND problems "${name}: standard output lacks: ${wanted}\n${out}\n")
      endif()
    endif()
  endforeach()
  # A start reason fills Steam's message buffer of 1,024 bytes at most, its NUL included.
  string(REPEAT "R" 1023 reason)
  file(WRITE ${dir}/reason.tavrix "steam unavailable failure \"${reason}\"\nexpect initSteam() == 0\n")
  play(${dir} 0 "" --plugin ${PLUGIN} reason.tavrix)
  file(WRITE ${dir}/reason.tavrix "steam unavailable failure \"${reason}R\"\n")
  play(${dir} 2 "reason.tavrix:1: a reason of 1024 bytes: Steam's start routine gives at most 1023"
       --plugin ${PLUGIN} reason.tavrix)
  # A word of nearly 4 MiB: the message shows its first 64 bytes, and no more.
  string(REPEAT "x" 65536 chunk)
  string(REPEAT "${chunk}" 63 long)
  file(WRITE ${dir}/long_word.tavrix "${long}()\n")
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} --plugin ${PLUGIN} long_word.tavrix
                  WORKING_DIRECTORY ${dir} RESULT_VARIABLE got ERROR_VARIABLE err TIMEOUT 120)
  string(REPEAT "x" 64 shown)
  string(LENGTH "${err}" length)
  string(FIND "${err}" "long_word.tavrix:1: unknown export \"${shown}...\"\n" at)
  if(NOT got EQUAL 2 OR at EQUAL -1 OR length GREATER 400)
    string(SUBSTRING "${err}" 0 400 start)
    string(APPEND problems "long_word: exit status ${got}, ${length} bytes on standard error:\n${start}\n")
  endif()
  # --help is an answer, not an error: on standard output, exit status 0.
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} --help RESULT_VARIABLE got
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT got EQUAL 0 OR NOT out MATCHES "^usage: tavrix-host" OR NOT err STREQUAL "")
    string(APPEND problems "--help: exit status ${got}, standard output:\n${out}\nstandard error:\n${err}\n")
  endif()
  # The unpacked tools without the plugin beside them: the path is shown as the system writes
  # paths, and --plugin is suggested.
  file(MAKE_DIRECTORY ${dir}/unpacked/offline)
  get_filename_component(program_name ${PROGRAM} NAME)
  get_filename_component(standin_name ${STANDIN} NAME)
  file(COPY_FILE ${PROGRAM} ${dir}/unpacked/offline/${program_name})
  file(COPY_FILE ${STANDIN} ${dir}/unpacked/offline/${standin_name})
  execute_process(COMMAND ${EMULATOR} ${dir}/unpacked/offline/${program_name} ${script}
                  RESULT_VARIABLE got ERROR_VARIABLE err TIMEOUT 120)
  if(WINDOWS)
    set(path "[^\n/]*\\\\unpacked\\\\${plugin_name}")
  else()
    set(path "${dir}/unpacked/${plugin_name}")
  endif()
  if(NOT got EQUAL 2 OR NOT err MATCHES "cannot load the plugin ${path}: no such file \\(none beside this program or in its parent folder: give the plugin's path with --plugin PATH\\)")
    string(APPEND problems "no plugin beside the tools: exit status ${got}, standard error:\n${err}\n")
  endif()
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${CASE}:\n${problems}")
endif()
