// Where step decoding takes its bytes from: a fixed input (the fuzzer's, a seed file) or a
// seeded pseudo-random stream (the random test). The stream is the same on every platform and
// compiler, so a seed names the same sequence in every build.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace model {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // The next byte; 0 once a fixed input is used up.
    virtual uint8_t next() = 0;
    // False once a fixed input is used up; a random stream never ends.
    virtual bool more() const = 0;
};

class FixedBytes : public ByteSource {
  public:
    FixedBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t next() override { return at_ < size_ ? data_[at_++] : 0; }
    bool more() const override { return at_ < size_; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// splitmix64: small, fast, and fully defined by its seed.
class RandomBytes : public ByteSource {
  public:
    explicit RandomBytes(uint64_t seed) : state_(seed) {}
    uint64_t next64() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint8_t next() override { return static_cast<uint8_t>(next64() >> 56); }
    bool more() const override { return true; }

  private:
    uint64_t state_;
};

} // namespace model
