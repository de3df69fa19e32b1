// UTF-8 and Windows' UTF-16 text, for the wide-character file and library calls (Windows only).
#pragma once

#include <windows.h>

#include <string>

inline std::wstring wideFromUtf8(const std::string& text) {
    if (text.empty())
        return std::wstring();
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], n);
    return out;
}

inline std::string utf8FromWide(const std::wstring& text) {
    if (text.empty())
        return std::string();
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], n,
                            nullptr, nullptr);
    return out;
}

// The absolute form of a path, from the current folder; a device name becomes \\.\name.
inline std::wstring fullPathW(const std::string& path) {
    const std::wstring wide = wideFromUtf8(path);
    const DWORD n = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return wide;
    std::wstring out(n, L'\0');
    const DWORD written = GetFullPathNameW(wide.c_str(), n, &out[0], nullptr);
    out.resize(written < n ? written : 0);
    return out.empty() ? wide : out;
}
