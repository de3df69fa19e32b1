// Decimal text of integers without the C library's printf family, which would pull its whole
// floating-point formatter into the DLL. Writes backwards from `end` and returns the start.
#pragma once

#include <stdint.h>

// Writes a NUL at end[0] and the digits before it; needs 21 bytes before end for a uint64.
inline char* decimalText(uint64_t value, char* end) {
    char* p = end;
    *p = '\0';
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return p;
}

// The same for a signed value, with a leading minus; needs 21 bytes before end.
inline char* decimalText(int64_t value, char* end) {
    const uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* p = decimalText(magnitude, end);
    if (value < 0)
        *--p = '-';
    return p;
}
