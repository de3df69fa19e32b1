#include <dlfcn.h>

#include "tavrix/steam/steam_api.h"
#include "tavrix/steam/steam_library.h"

// The library is the one that gives the plugin SteamAPI_Shutdown, whatever its path: a handle
// to it, taken without loading anything, finds its other functions.
void* steamLibraryFunction(const char* name) {
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&SteamAPI_Shutdown), &info) == 0 ||
        info.dli_fname == nullptr)
        return nullptr;
    void* library = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr)
        return nullptr;
    void* function = dlsym(library, name);
    dlclose(library); // only the reference just taken; the library stays loaded
    return function;
}
