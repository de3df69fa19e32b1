/*
 * Loads a DLL by UTF-8 path through the wide-character Windows calls. open inspects the head of
 * the file first, then loads it and turns a failure code into a sentence; symbol works on the
 * handle that open stored.
 */
#include <windows.h>

#include "rehearsal/loader/dynamic_library.h"
#include "rehearsal/loader/files.h"
#include "rehearsal/loader/library_file.h"
#include "rehearsal/loader/wide_text.h"

namespace {

// Gives common loader errors a readable cause; other codes keep their number so they can be looked
// up.
std::string loadFailure(DWORD code) {
    switch (code) {
    case ERROR_MOD_NOT_FOUND:
        return "a DLL it imports is missing (steam_api.dll belongs beside it or beside this "
               "program)";
    case ERROR_PROC_NOT_FOUND:
        return "a function it imports is missing from one of its DLLs (an older steam_api.dll?)";
    case ERROR_BAD_EXE_FORMAT:
        return "not a 32-bit Windows DLL";
    case ERROR_DLL_INIT_FAILED:
        return "its start-up code (DllMain) failed";
    case ERROR_ACCESS_DENIED:
        return "access denied";
    default:
        return "Windows could not load it (error " + std::to_string(code) + ")";
    }
}

} // namespace

DynamicLibrary::~DynamicLibrary() = default;

bool DynamicLibrary::open(const std::string& path, std::string& error) {
    std::string head;
    uint64_t size = 0;
    if (!readRegularFile(path, kLibraryHeadBytes, head, size, error))
        return false;
    // The expected word size is this process's own: 4-byte pointers give 32. The check leaves
    // error empty when it finds no problem, so a successful open clears any older text.
    error = peLibraryProblem(head, size, static_cast<int>(sizeof(void*) * 8));
    if (!error.empty())
        return false;
    // The plugin's own folder is searched for its imports as well as the program's; the path
    // is absolute, which that search needs.
    const std::wstring full = fullPathW(path);
    HMODULE module = LoadLibraryExW(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module == nullptr) {
        // The code is read straight after the failed load, before another Windows call can replace
        // it.
        error = loadFailure(GetLastError());
        return false;
    }
    handle_ = reinterpret_cast<void*>(module);
    return true;
}

void* DynamicLibrary::symbol(const char* name) const {
    // Without this check, a null module would make GetProcAddress search the program itself.
    if (handle_ == nullptr)
        return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

std::string programDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        // A full buffer means the path was cut off, so the size doubles, from 260 to 520 and so
        // on, until the returned length is smaller.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::string p = utf8FromWide(path);
    const size_t slash = p.find_last_of("\\/");
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

std::string pluginFileName() {
    return "Tavrix.dll";
}
