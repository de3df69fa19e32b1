// A host string record as a careful host makes it, for the tests and the host runner: its
// buffer lies between guard bytes and its host fields hold known values, so that after a call
// damage() tells whether the plugin wrote outside the buffer, changed a field of the record,
// or left the buffer without a terminating NUL.
//
// A record has a buffer of exactly its capacity (none for a capacity of 0 or below), holding a
// text and NULs after it, or stale bytes without any NUL; or it has no buffer at all. A record
// of capacity 0 has no room for a NUL, so the first byte after its buffer is a NUL: a reader
// that takes the buffer as text finds "" rather than running into the guards (any other byte
// written there is still caught). Its text is read only within its capacity.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "tavrix/engine/engine_string.h"

class GuardedRecord {
  public:
    struct Stale {
        char byte;
    };
    struct NoBuffer {};

    // The text, cut to capacity - 1 bytes, then NULs to the end of the buffer.
    explicit GuardedRecord(int32_t capacity = 64, const std::string& text = "")
        : capacity_(capacity), hasBuffer_(true), stale_(false), text_(text) {
        reset();
    }
    // Every buffer byte `stale.byte`, no NUL: even a write of "" into capacity 1 shows.
    GuardedRecord(int32_t capacity, Stale stale)
        : capacity_(capacity), hasBuffer_(true), stale_(true), staleByte_(stale.byte) {
        reset();
    }
    // A null buffer pointer with this capacity.
    GuardedRecord(int32_t capacity, NoBuffer) : capacity_(capacity), hasBuffer_(false) { reset(); }
    // Stale bytes when hasBuffer, else a null buffer pointer.
    GuardedRecord(int32_t capacity, bool hasBuffer, Stale stale)
        : capacity_(capacity), hasBuffer_(hasBuffer), stale_(true), staleByte_(stale.byte) {
        reset();
    }
    GuardedRecord(const GuardedRecord&) = delete;
    GuardedRecord& operator=(const GuardedRecord&) = delete;

    // Back to the state the constructor left, so that one record serves many calls.
    void reset() {
        record_.hostFields[0] = kHostFields[0];
        record_.hostFields[1] = kHostFields[1];
        record_.hostFields[2] = kHostFields[2];
        record_.capacity = capacity_;
        if (!hasBuffer_) {
            record_.chars = nullptr;
            return;
        }
        storage_.assign(room() + 2 * kGuard, kGuardByte);
        char* buffer = &storage_[kGuard];
        if (stale_) {
            memset(buffer, staleByte_, room());
        } else {
            memset(buffer, 0, room());
            if (room() > 0)
                memcpy(buffer, text_.data(), text_.size() < room() ? text_.size() : room() - 1);
            else
                buffer[0] = '\0'; // the first byte after an empty buffer
        }
        initial_.assign(buffer, buffer + room());
        record_.chars = buffer;
    }

    EngineString* get() { return &record_; }
    int32_t capacity() const { return capacity_; }

    // The buffer's text up to its first NUL, or all of it when it holds none.
    std::string text() const {
        if (!hasBuffer_)
            return "";
        const char* buffer = &storage_[kGuard];
        const void* nul = memchr(buffer, '\0', room());
        return std::string(buffer,
                           nul != nullptr ? static_cast<const char*>(nul) - buffer : room());
    }

    // Guards, host fields, buffer pointer and capacity as they were.
    bool guardsIntact() const { return damageOutsideBuffer().empty(); }
    // Also every buffer byte as it was.
    bool untouched() const {
        return guardsIntact() && (!hasBuffer_ || room() == 0 ||
                                  memcmp(&storage_[kGuard], initial_.data(), room()) == 0);
    }
    // A NUL within the capacity.
    bool terminated() const {
        return hasBuffer_ && memchr(&storage_[kGuard], '\0', room()) != nullptr;
    }
    // "" when the record is as the host left it but for its buffer's text; else what changed.
    std::string damage() const {
        const std::string outside = damageOutsideBuffer();
        if (!outside.empty())
            return outside;
        if (hasBuffer_ && room() > 0 && !terminated())
            return "left the buffer without a terminating NUL";
        return "";
    }
    bool intact() const { return damage().empty(); }

  private:
    static constexpr size_t kGuard = 16;
    static constexpr char kGuardByte = '#';
    static constexpr int32_t kHostFields[3] = {11, 22, 33};

    size_t room() const { return capacity_ > 0 ? static_cast<size_t>(capacity_) : 0; }

    std::string damageOutsideBuffer() const {
        if (record_.hostFields[0] != kHostFields[0] || record_.hostFields[1] != kHostFields[1] ||
            record_.hostFields[2] != kHostFields[2])
            return "changed the host's fields of the record";
        if (record_.capacity != capacity_ ||
            record_.chars != (hasBuffer_ ? &storage_[kGuard] : nullptr))
            return "changed the record's buffer pointer or capacity";
        if (!hasBuffer_)
            return "";
        const size_t end = kGuard + room();
        for (size_t i = 0; i < kGuard; ++i) {
            if (storage_[i] != kGuardByte)
                return "wrote before the start of the buffer";
            const char expected = room() == 0 && !stale_ && i == 0 ? '\0' : kGuardByte;
            if (storage_[end + i] != expected)
                return "wrote past the end of the buffer";
        }
        return "";
    }

    int32_t capacity_;
    bool hasBuffer_;
    bool stale_ = false;
    char staleByte_ = 0;
    std::string text_;
    std::vector<char> storage_;
    std::vector<char> initial_;
    EngineString record_;
};
