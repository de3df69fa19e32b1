// EngineNumber: the host's 32-bit signed fixed-point number with 10 fraction bits.
//
// Input rounds toward minus infinity (arithmetic shift). Output is computed in unsigned 32-bit
// arithmetic, so integers from -2^21 to 2^21-1 arrive exactly and any other keeps its low
// 22 bits, with no signed overflow.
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
