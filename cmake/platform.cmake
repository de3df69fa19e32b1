# One place for what differs between the builds.
if(WIN32)
  set(TAVRIX_PLATFORM win32)
else()
  set(TAVRIX_PLATFORM posix)
endif()

# Valve's name for steam_api in each build: steam_api.dll, steam_api64.dll (64-bit Windows),
# libsteam_api.so. The plugin imports it and the stand-in carries it.
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(TAVRIX_STEAM_API steam_api64)
else()
  set(TAVRIX_STEAM_API steam_api)
endif()

# GoogleTest from the distribution's sources, built with this build's compiler and flags.
function(tavrix_add_googletest)
  if(TARGET gtest)
    return()
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(t gtest gtest_main)
    target_compile_options(${t} PRIVATE -w)
  endforeach()
endfunction()

# Runs a test program natively, or under Wine in the win32 build.
function(tavrix_add_test name target)
  add_test(NAME ${name} COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}> ${ARGN}
           WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>)
endfunction()

# Valve's real steam_api builds the checks meet (tests/valve/libraries.txt), by the year each
# was built, in build/valve as ./run test fetches them. 2024 and 2025 lack SteamAPI_Init.
set(TAVRIX_VALVE_YEARS 2021 2024 2025)
