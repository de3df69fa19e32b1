#include "tests/model/records.h"

#include <string.h>

#include "tests/model/step_values.h"

namespace model {

namespace {
void setHostFields(EngineString& r) {
    r.hostFields[0] = 11;
    r.hostFields[1] = 22;
    r.hostFields[2] = 33;
}
bool hostFieldsIntact(const EngineString& r) {
    return r.hostFields[0] == 11 && r.hostFields[1] == 22 && r.hostFields[2] == 33;
}
// Whether all n bytes at p are c. Compared a block at a time with memcmp: the records are
// checked after every step, and a byte loop is slow in unoptimised sanitizer builds.
bool allBytes(const char* p, size_t n, char c) {
    char block[64];
    memset(block, c, sizeof(block));
    while (n > 0) {
        const size_t k = n < sizeof(block) ? n : sizeof(block);
        if (memcmp(p, block, k) != 0)
            return false;
        p += k;
        n -= k;
    }
    return true;
}
} // namespace

InputRecord::InputRecord(const std::string& text, int shape) : shape_(shape), record_() {
    setHostFields(record_);
    if (shape == kInNullBuffer) {
        record_.chars = nullptr;
        record_.capacity = 64;
        return;
    }
    const size_t room = shape == kInRoomy ? 40 : 0;
    bytes_.assign(text.size() + 1 + room, 'Z');
    memcpy(bytes_.data(), text.c_str(), text.size() + 1);
    original_ = bytes_;
    record_.chars = bytes_.data();
    record_.capacity = static_cast<int32_t>(bytes_.size());
}

bool InputRecord::intact() const {
    if (!hostFieldsIntact(record_))
        return false;
    if (shape_ == kInNullBuffer)
        return record_.chars == nullptr && record_.capacity == 64;
    return record_.chars == bytes_.data() &&
           static_cast<size_t>(record_.capacity) == bytes_.size() && bytes_ == original_;
}

OutputRecord::OutputRecord(Kind kind, int32_t capacity)
    : kind_(kind), capacity_(capacity), record_() {
    if (kind == kBuffer)
        storage_.resize(room() + 2 * kGuard);
    reset();
}

void OutputRecord::reset() {
    setHostFields(record_);
    record_.capacity = capacity_;
    if (kind_ != kBuffer) {
        record_.chars = nullptr;
        return;
    }
    // No NUL anywhere: even a write of "" into capacity 1 changes the buffer.
    memset(storage_.data(), '#', storage_.size());
    memset(storage_.data() + kGuard, kStale, room());
    record_.chars = storage_.data() + kGuard;
}

bool OutputRecord::guardsIntact() const {
    if (!hostFieldsIntact(record_) || record_.capacity != capacity_)
        return false;
    if (kind_ != kBuffer)
        return record_.chars == nullptr;
    const char* begin = storage_.data();
    if (record_.chars != begin + kGuard)
        return false;
    return allBytes(begin, kGuard, '#') && allBytes(begin + kGuard + room(), kGuard, '#');
}

bool OutputRecord::untouched() const {
    if (!guardsIntact())
        return false;
    return kind_ != kBuffer || allBytes(storage_.data() + kGuard, room(), kStale);
}

bool OutputRecord::terminated() const {
    return kind_ == kBuffer && memchr(record_.chars, '\0', room()) != nullptr;
}

std::string OutputRecord::text() const {
    return std::string(record_.chars);
}

} // namespace model
