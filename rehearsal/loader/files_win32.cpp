#include <windows.h>
// after windows.h
#include <shellapi.h>

#include "rehearsal/loader/files.h"
#include "rehearsal/loader/wide_text.h"

namespace {

std::string reasonFor(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return "no such file";
    case ERROR_ACCESS_DENIED:
        return "access denied";
    case ERROR_SHARING_VIOLATION:
        return "another program holds it open";
    // What Wine answers for a Unix file that is no regular one (/dev/zero, /dev/null, a FIFO).
    case ERROR_INVALID_PARAMETER:
        return "not a regular file (a device or a pipe?)";
    default:
        return "Windows error " + std::to_string(code);
    }
}

} // namespace

const char kPathSeparator = '\\';

bool readRegularFile(const std::string& path, size_t maxBytes, std::string& contents,
                     uint64_t& size, std::string& error) {
    contents.clear();
    size = 0;
    const std::wstring full = fullPathW(path);
    // A reserved device name (nul, aux, con, com1, ...) in any folder, with any extension.
    if (full.compare(0, 4, L"\\\\.\\") == 0) {
        error = "a device name, not a file";
        return false;
    }
    const DWORD attributes = GetFileAttributesW(full.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        error = reasonFor(GetLastError());
        return false;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        error = "a folder, not a file";
        return false;
    }
    HANDLE file = CreateFileW(full.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = reasonFor(GetLastError());
        return false;
    }
    LARGE_INTEGER length;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &length)) {
        CloseHandle(file);
        error = "not a regular file (a device or a pipe?)";
        return false;
    }
    // The size a file reports is only a hint (under Wine the files of /proc report 0 and hold
    // text): it is read to its end, up to one byte past maxBytes so that a larger file is still
    // told apart.
    size = static_cast<uint64_t>(length.QuadPart);
    const size_t wanted = maxBytes + 1;
    size_t got = 0;
    bool failed = false;
    while (got < wanted) {
        const DWORD ask = wanted - got > 1u << 20 ? 1u << 20 : static_cast<DWORD>(wanted - got);
        contents.resize(got + ask);
        DWORD n = 0;
        if (!ReadFile(file, &contents[got], ask, &n, nullptr)) {
            failed = true;
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > size)
        size = got;
    if (got > maxBytes)
        got = maxBytes;
    CloseHandle(file);
    contents.resize(got);
    if (failed) {
        error = "cannot read it";
        return false;
    }
    return true;
}

std::string absolutePath(const std::string& path) {
    return path.empty() ? path : utf8FromWide(fullPathW(path));
}

std::vector<std::string> programArguments(int, char**) {
    std::vector<std::string> out;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return out;
    for (int i = 1; i < count; ++i)
        out.push_back(utf8FromWide(wide[i]));
    LocalFree(wide);
    return out;
}
