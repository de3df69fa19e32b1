// EngineString: the host's string record, and the only two ways the plugin touches it.
//
// The plugin reads the character buffer at byte offset 12 and the capacity at 16 (32-bit build;
// the native build keeps the field order). A write never goes past the capacity, which counts
// the terminating NUL: a longer text is cut after its last whole UTF-8 character (utf8Fit), the
// buffer always ends with a NUL, and a capacity of 0 or below writes nothing (the host's count is a
// signed 32-bit word; a negative one never means a large buffer). No other field is changed.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "tavrix/engine/utf8_fit.h"

struct EngineString {
    int32_t hostFields[3]; // the host's own; never read or written here
    char* chars;
    int32_t capacity;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(EngineString, chars) == 12, "EngineString buffer pointer at 12");
static_assert(offsetof(EngineString, capacity) == 16, "EngineString capacity at 16");
#endif

// The record's text, or null when the record or its buffer is missing. Inline: every reader
// that takes a name pays for it on each call.
inline const char* engineStringText(const EngineString* record) {
    return record != nullptr ? record->chars : nullptr;
}

// Writes a text whose length in bytes is known under the capacity rule. False when the record
// or its buffer is missing. Inline, like the writer below: every text reader pays for it on each
// call, and a text that fits is copied whole without the cut's search.
inline bool engineStringWriteText(EngineString* record, const char* text, size_t length) {
    if (record == nullptr || record->chars == nullptr)
        return false;
    if (record->capacity <= 0)
        return true;
    const size_t n = length < static_cast<size_t>(record->capacity)
                         ? length
                         : utf8Fit(text, length, static_cast<uint32_t>(record->capacity));
    memcpy(record->chars, text, n);
    record->chars[n] = '\0';
    return true;
}
// The same for a C string (null writes "").
inline bool engineStringWrite(EngineString* record, const char* text) {
    return text != nullptr ? engineStringWriteText(record, text, strlen(text))
                           : engineStringWriteText(record, "", 0);
}

// Bytes rather than text, for data read straight into the record (a cloud file): the room
// for bytes before the closing NUL (0 for a missing record, no buffer, or a capacity of 0 or
// below), and the NUL after the first `length` bytes (at most that room). Bytes are not cut at
// a character boundary: they need not be text.
inline size_t engineStringRoom(const EngineString* record) {
    return record != nullptr && record->chars != nullptr && record->capacity > 0
               ? static_cast<size_t>(record->capacity) - 1
               : 0;
}
inline void engineStringEndBytes(EngineString* record, size_t length) {
    if (record != nullptr && record->chars != nullptr && record->capacity > 0 &&
        length <= engineStringRoom(record))
        record->chars[length] = '\0';
}
