#include "tavrix/engine/utf8_fit.h"

namespace {
bool isContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

size_t utf8Fit(const char* text, size_t length, size_t capacity) {
    if (capacity == 0)
        return 0;
    if (length < capacity)
        return length;
    size_t cut = capacity - 1;
    // A UTF-8 character is at most 4 bytes: back off at most 3 continuation bytes, so that
    // text that is not UTF-8 still keeps what fits.
    for (int i = 0; i < 3 && cut > 0 && isContinuationByte(static_cast<unsigned char>(text[cut]));
         ++i)
        --cut;
    if (isContinuationByte(static_cast<unsigned char>(text[cut])))
        cut = capacity - 1;
    return cut;
}
