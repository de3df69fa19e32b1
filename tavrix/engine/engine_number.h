// EngineNumber: the host's 32-bit signed fixed-point number with 10 fraction bits.
//
// Input rounds toward minus infinity (arithmetic shift). Output is computed in unsigned 32-bit
// arithmetic, so integers from -2^21 to 2^21-1 arrive exactly and any other keeps its low
// 22 bits, with no signed overflow. A Steam float arrives rounded toward minus infinity to a
// multiple of 1/1024, a float outside the number's range as the nearest end of that range and
// NaN as 0; a number leaves as the nearest float.
#pragma once

#include <stdint.h>

typedef int32_t EngineNumber;

enum : EngineNumber {
    kEngineFalse = 0,
    kEngineTrue = 1 << 10,
    kEngineError = -(1 << 10),
};

inline int32_t engineToInt(EngineNumber n) {
    // Arithmetic right shift, spelled so it holds whatever the compiler does with signed >>.
    return n >= 0 ? n >> 10 : -1 - ((-1 - n) >> 10);
}

inline EngineNumber engineFromInt(int32_t value) {
    return static_cast<EngineNumber>(static_cast<uint32_t>(value) << 10);
}

inline EngineNumber engineFromBool(bool value) {
    return value ? kEngineTrue : kEngineFalse;
}

// Every float times 1024 is exact in a double, and every double in the range converts to
// int32_t without undefined behaviour; the rounding is done by hand, as no math library is
// linked into the plugin.
inline EngineNumber engineFromFloat(float value) {
    const double scaled = static_cast<double>(value) * 1024.0;
    if (scaled != scaled)
        return 0;
    if (scaled <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    if (scaled >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    const int32_t truncated = static_cast<int32_t>(scaled);
    return static_cast<double>(truncated) > scaled ? truncated - 1 : truncated;
}

inline float engineToFloat(EngineNumber n) {
    return static_cast<float>(n) / 1024.0f;
}
