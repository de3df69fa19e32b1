// Decimal text of integers, and integers from decimal text, without the C library's printf and
// strtoul families (printf would pull its whole floating-point formatter into the DLL; strtoul
// takes signs, spaces and prefixes that name no ID).
#pragma once

#include <stdint.h>

// Writes a NUL at end[0] and the digits before it, and returns the start; needs 21 bytes before
// end for a uint64.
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

// The value of a plain decimal number: one or more ASCII digits and nothing else (no sign,
// space or fraction), at most `max`. False for any other text, which names no ID or count.
inline bool decimalValue(const char* text, uint64_t max, uint64_t& value) {
    if (text == nullptr || *text == '\0')
        return false;
    uint64_t v = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        const uint64_t digit = static_cast<uint64_t>(*p - '0');
        if (digit > max || v > (max - digit) / 10)
            return false;
        v = v * 10 + digit;
    }
    value = v;
    return true;
}
