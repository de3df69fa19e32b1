// Points Valve's own steam_api at a Steam client library of our choosing, inside this process
// only: a developer's real Steam installation (the registry, ~/.steam) is never read or
// written.
//
// - Linux: HOME becomes a scratch folder holding .steam/sdk64/steamclient.so, a link to the
//   client, and .steam/steam.pid naming this process (older libraries require a live Steam
//   process), removed again at exit and when SIGINT, SIGTERM or SIGHUP ends the process;
//   SteamSteamCmdMode is cleared. Call it before the library
//   starts Steam: it looks the client up at each start.
// - Windows: the loaded steam_api's imports of RegOpenKeyExW, RegQueryValueExW and RegCloseKey
//   are patched so that HKCU\Software\Valve\Steam\ActiveProcess holds only SteamClientDll
//   (SteamClientDll64 in the 64-bit build), the client's full path, and pid, this process's own
//   id, which older libraries require to name a live process; every other key under
//   Software\Valve reads as missing. The registry itself is never read or written for these. Its
//   OutputDebugStringA lines go to standard error, so the host's debug output stays the
//   plugin's alone.
// An empty client path points the library at nothing, so that its start fails as on a machine
// without Steam.
#pragma once

#include <string>

// The steam_api file name of this build (steam_api.dll, steam_api64.dll, libsteam_api.so) and
// our client library's (steamclient.dll, steamclient64.dll, steamclient.so).
std::string steamLibraryFileName();
std::string steamClientFileName();

// The steam_api this process imports, when it is loaded already (Windows; null on Linux, where
// the redirection needs no handle).
void* loadedSteamLibrary();

// steamLibrary: the handle of the loaded steam_api (see DynamicLibrary::nativeHandle); on Linux
// it is not used. False with a reason when the redirection could not be put in place.
bool redirectSteamClient(void* steamLibrary, const std::string& clientPath, std::string& error);
