/*
 * Loads a DLL by path, looks up its exports by name, and reports the program's own folder and the
 * plugin's file name.
 */
#include <windows.h>

#include "loader/dynamic_library.h"

// The module is not freed here, so pointers obtained from symbol outlive this object.
DynamicLibrary::~DynamicLibrary() = default;

bool DynamicLibrary::open(const std::string& path, std::string& error) {
    // The plugin's own folder is searched for its imports as well as the program's.
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module == nullptr) {
        error = "LoadLibrary failed with error " + std::to_string(GetLastError());
        return false;
    }
    handle_ = reinterpret_cast<void*>(module);
    return true;
}

void* DynamicLibrary::symbol(const char* name) const {
    if (handle_ == nullptr)
        return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

std::string programDirectory() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string p(path, n);
    const size_t slash = p.find_last_of("\\/");
    // Either kind of slash ends the folder part: C:\game/host.exe gives C:\game, and a bare name
    // gives the current folder.
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

std::string pluginFileName() {
    return "Tavrix.dll";
}
