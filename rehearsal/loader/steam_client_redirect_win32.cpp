#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include "rehearsal/loader/steam_client_redirect.h"

#include "rehearsal/loader/files.h"

namespace {

typedef LONG(WINAPI* OpenKeyFn)(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY);
typedef LONG(WINAPI* QueryValueFn)(HKEY, LPCWSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
typedef LONG(WINAPI* CloseKeyFn)(HKEY);

OpenKeyFn g_realOpenKey = &RegOpenKeyExW;
QueryValueFn g_realQueryValue = &RegQueryValueExW;
CloseKeyFn g_realCloseKey = &RegCloseKey;

// The one key the library may open; its handle is the address of a static, never a real key.
char g_activeProcessTag;
HKEY activeProcessKey() {
    return reinterpret_cast<HKEY>(&g_activeProcessTag);
}
wchar_t g_clientPath[MAX_PATH] = L"";

bool startsWithValveKey(LPCWSTR subKey) {
    static const wchar_t kValve[] = L"Software\\Valve";
    const size_t n = wcslen(kValve);
    return subKey != nullptr && _wcsnicmp(subKey, kValve, n) == 0 &&
           (subKey[n] == L'\0' || subKey[n] == L'\\');
}

LONG WINAPI openKey(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY out) {
    if (key != HKEY_CURRENT_USER && key != HKEY_LOCAL_MACHINE)
        return g_realOpenKey(key, subKey, options, access, out);
    if (!startsWithValveKey(subKey))
        return g_realOpenKey(key, subKey, options, access, out);
    if (key == HKEY_CURRENT_USER &&
        _wcsicmp(subKey, L"Software\\Valve\\Steam\\ActiveProcess") == 0 && out != nullptr) {
        *out = activeProcessKey();
        return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}

// The value naming the client library (SteamClientDll64 for the 64-bit library), and pid: older
// libraries start only beside a live Steam process, and this process is one.
#if defined(_WIN64)
const wchar_t kClientValue[] = L"SteamClientDll64";
#else
const wchar_t kClientValue[] = L"SteamClientDll";
#endif

LONG answer(DWORD kind, const void* value, DWORD needed, LPDWORD type, LPBYTE data, LPDWORD size) {
    if (type != nullptr)
        *type = kind;
    if (data == nullptr) {
        if (size != nullptr)
            *size = needed;
        return ERROR_SUCCESS;
    }
    if (size == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    memcpy(data, value, needed);
    *size = needed;
    return ERROR_SUCCESS;
}

LONG WINAPI queryValue(HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                       LPDWORD size) {
    if (key != activeProcessKey())
        return g_realQueryValue(key, name, reserved, type, data, size);
    if (name == nullptr || g_clientPath[0] == L'\0')
        return ERROR_FILE_NOT_FOUND;
    if (_wcsicmp(name, L"pid") == 0) {
        const DWORD pid = GetCurrentProcessId();
        return answer(REG_DWORD, &pid, sizeof(pid), type, data, size);
    }
    if (_wcsicmp(name, kClientValue) != 0)
        return ERROR_FILE_NOT_FOUND;
    return answer(REG_SZ, g_clientPath,
                  static_cast<DWORD>((wcslen(g_clientPath) + 1) * sizeof(wchar_t)), type, data,
                  size);
}

LONG WINAPI closeKey(HKEY key) {
    return key == activeProcessKey() ? ERROR_SUCCESS : g_realCloseKey(key);
}

// Valve's library's own debug-output lines go to standard error, as its Linux build prints
// them: the host's debug output is the plugin's alone.
void WINAPI libraryDebugLine(LPCSTR text) {
    if (text != nullptr)
        fputs(text, stderr);
}

struct Replacement {
    const char* dll;
    const char* function;
    void* with;
};

const Replacement kReplacements[] = {
    {"advapi32.dll", "RegOpenKeyExW", reinterpret_cast<void*>(&openKey)},
    {"advapi32.dll", "RegQueryValueExW", reinterpret_cast<void*>(&queryValue)},
    {"advapi32.dll", "RegCloseKey", reinterpret_cast<void*>(&closeKey)},
    {"kernel32.dll", "OutputDebugStringA", reinterpret_cast<void*>(&libraryDebugLine)},
};

void* replacementFor(const char* dll, const char* function) {
    for (const Replacement& r : kReplacements)
        if (_stricmp(dll, r.dll) == 0 && strcmp(function, r.function) == 0)
            return r.with;
    return nullptr;
}

// Replaces the module's imports named in kReplacements; false when it has none of the registry
// functions.
bool patchImports(HMODULE module, std::string& error) {
    BYTE* base = reinterpret_cast<BYTE*>(module);
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    const IMAGE_NT_HEADERS* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    int registry = 0;
    for (IMAGE_IMPORT_DESCRIPTOR* d =
             reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
         dir.VirtualAddress != 0 && d->Name != 0; ++d) {
        const char* dll = reinterpret_cast<const char*>(base + d->Name);
        IMAGE_THUNK_DATA* names = reinterpret_cast<IMAGE_THUNK_DATA*>(
            base + (d->OriginalFirstThunk != 0 ? d->OriginalFirstThunk : d->FirstThunk));
        IMAGE_THUNK_DATA* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const char* name = reinterpret_cast<const char*>(
                reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name);
            void* replacement = replacementFor(dll, name);
            if (replacement == nullptr)
                continue;
            DWORD old = 0;
            if (!VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), PAGE_READWRITE,
                                &old)) {
                error = "cannot patch the library's import of " + std::string(name);
                return false;
            }
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), old, &old);
            registry += _stricmp(dll, "advapi32.dll") == 0 ? 1 : 0;
        }
    }
    if (registry == 0)
        error = "the library imports no registry function to redirect";
    return registry > 0;
}

} // namespace

std::string steamLibraryFileName() {
#if defined(_WIN64)
    return "steam_api64.dll";
#else
    return "steam_api.dll";
#endif
}

std::string steamClientFileName() {
#if defined(_WIN64)
    return "steamclient64.dll";
#else
    return "steamclient.dll";
#endif
}

bool redirectSteamClient(void* steamLibrary, const std::string& clientPath, std::string& error) {
    g_clientPath[0] = L'\0';
    if (!clientPath.empty()) {
        const std::string full = absolutePath(clientPath);
        if (MultiByteToWideChar(CP_UTF8, 0, full.c_str(), -1, g_clientPath, MAX_PATH) == 0) {
            error = "the client's path is too long";
            return false;
        }
    }
    if (steamLibrary == nullptr) {
        error = "no steam_api library loaded";
        return false;
    }
    return patchImports(static_cast<HMODULE>(steamLibrary), error);
}

void* loadedSteamLibrary() {
    return reinterpret_cast<void*>(GetModuleHandleA(steamLibraryFileName().c_str()));
}
