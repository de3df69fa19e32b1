#include "tavrix/engine/engine_string.h"

#include <string.h>

#include "tavrix/engine/utf8_fit.h"

bool engineStringWriteText(EngineString* record, const char* text, size_t length) {
    if (record == nullptr || record->chars == nullptr)
        return false;
    if (record->capacity <= 0)
        return true;
    const size_t n = utf8Fit(text, length, static_cast<uint32_t>(record->capacity));
    memcpy(record->chars, text, n);
    record->chars[n] = '\0';
    return true;
}

bool engineStringWrite(EngineString* record, const char* text) {
    return text != nullptr ? engineStringWriteText(record, text, strlen(text))
                           : engineStringWriteText(record, "", 0);
}
