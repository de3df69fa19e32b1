// Whether a file is a whole shared library of the kind this build loads, checked from its bytes
// before the system loader maps it: a truncated or foreign file is refused with a reason
// instead of crashing the process inside the loader (a mapping past the end of a cut-off file
// faults on first touch).
//
// Guarantees: only the file's headers and size are looked at; "" means every header, program
// segment (ELF) or section (PE) the headers name lies inside the file.
#pragma once

#include <stdint.h>

#include <string>

// An ELF shared object of the given class (32 or 64 bits). head holds the file's first bytes.
std::string elfLibraryProblem(const std::string& head, uint64_t size, int bits);
// A PE DLL for x86 of the given width (32: i386, 64: x86-64).
std::string peLibraryProblem(const std::string& head, uint64_t size, int bits);

// How many leading bytes of a file the checks need.
enum { kLibraryHeadBytes = 64 * 1024 };
