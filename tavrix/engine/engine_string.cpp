#include "tavrix/engine/engine_string.h"

#include <string.h>

#include "tavrix/engine/utf8_fit.h"

bool engineStringWriteText(EngineString* record, const char* text, size_t length) {
    if (record == nullptr || record->chars == nullptr)
        return false;
    if (record->capacity <= 0)
        return true;
    // A text that fits is copied whole without the cut's search.
    const size_t n = length < static_cast<size_t>(record->capacity)
                         ? length
                         : utf8Fit(text, length, static_cast<uint32_t>(record->capacity));
    memcpy(record->chars, text, n);
    record->chars[n] = '\0';
    return true;
}
