// The loaded Steam library's functions by name, looked up at run time in the library the
// plugin is already bound to (steam_api.dll on Windows, libsteam_api.so natively). The start
// routine moved between releases of the library, so the plugin imports neither form and asks.
#pragma once

// The library's function of this name, or null when it has none.
void* steamLibraryFunction(const char* name);
