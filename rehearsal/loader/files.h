// Files and paths as the host runner and the loading tests see them: UTF-8 text in every build.
//
// Guarantees: only a plain file on disk is read (a folder, a device such as /dev/zero or
// Windows' nul and aux, a pipe is refused before a byte is read, so nothing blocks), and at
// most maxBytes of it, with the file's whole size reported so a caller can refuse a larger
// one. Windows: names outside the ANSI code page work, as every call is a wide-character one.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

// Reads the first maxBytes (or fewer) of a regular file into contents and its size into size:
// the larger of the size it reports and what it held when read to its end (or to one byte
// past maxBytes), so that a file whose size reads 0 but which holds text (/proc) is read whole.
// False with a readable reason ("no such file", "a folder, not a file", ...).
bool readRegularFile(const std::string& path, size_t maxBytes, std::string& contents,
                     uint64_t& size, std::string& error);

// The separator of the paths this build makes: '\\' on Windows, '/' elsewhere.
extern const char kPathSeparator;

// The path made absolute from the current folder; unchanged when it already is absolute.
std::string absolutePath(const std::string& path);

// The program's arguments after its name, as UTF-8 (Windows: the wide-character command line).
std::vector<std::string> programArguments(int argc, char** argv);
