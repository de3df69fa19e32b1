#include <windows.h>

#include "tavrix/steam/steam_library.h"

// The library's module is loaded already: the plugin imports its other functions.
void* steamLibraryFunction(const char* name) {
#if defined(_WIN64)
    HMODULE library = GetModuleHandleA("steam_api64.dll");
#else
    HMODULE library = GetModuleHandleA("steam_api.dll");
#endif
    if (library == nullptr)
        return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(library, name));
}
