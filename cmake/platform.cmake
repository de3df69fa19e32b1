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
# was built, in build/valve as ./run test fetches them. 2016 lacks SteamInternal_ContextInit;
# 2024 and 2025 lack SteamAPI_Init and start through SteamInternal_SteamAPI_Init, which gives
# reasons of its own. Only 2016's package holds a 32-bit steam_api.dll.
set(TAVRIX_VALVE_YEARS 2016 2021 2024 2025)
set(TAVRIX_VALVE_YEARS_WITH_REASONS 2024 2025)
set(TAVRIX_VALVE_YEARS_WITHOUT_CONTEXT_INIT 2016)
# This build's kind of Valve library and the years that have one: the plugin's tests through
# Valve's code run on these.
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(TAVRIX_VALVE_LIBRARY steam_api.dll)
  set(TAVRIX_VALVE_LIBRARY_YEARS 2016)
elseif(WIN32)
  set(TAVRIX_VALVE_LIBRARY steam_api64.dll)
  set(TAVRIX_VALVE_LIBRARY_YEARS ${TAVRIX_VALVE_YEARS})
else()
  set(TAVRIX_VALVE_LIBRARY libsteam_api.so)
  set(TAVRIX_VALVE_LIBRARY_YEARS ${TAVRIX_VALVE_YEARS})
endif()
