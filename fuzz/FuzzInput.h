#pragma once
// The bytes of a fuzz input read as a sequence of choices, and the writer that makes such bytes
// on purpose (the seed corpus). Each read has a matching write, so a seed says what it does.
// Once the bytes run out every read gives its lowest choice.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Done() const { return next_ >= size_; }

    std::uint8_t Byte() { return Done() ? 0 : data_[next_++]; }

    // One of 0 .. count - 1, from one byte.
    int Below(int count) { return Byte() % count; }

    // Any value of lo .. hi, from four bytes.
    int Int(int lo, int hi) {
        std::uint32_t raw = 0;
        for (int i = 0; i < 4; ++i) raw |= std::uint32_t{Byte()} << (8 * i);
        const auto range = static_cast<std::uint64_t>(std::int64_t{hi} - lo) + 1;
        return static_cast<int>(std::int64_t{lo} + static_cast<std::int64_t>(raw % range));
    }

    // A number from two bytes: any 16-bit value, its two extremes standing for int's.
    int Number() {
        const auto raw = static_cast<std::int16_t>(Byte() | Byte() << 8);
        if (raw == INT16_MIN) return INT_MIN;
        if (raw == INT16_MAX) return INT_MAX;
        return raw;
    }

    // A byte string of up to 255 bytes, its length first.
    std::string Bytes() {
        const std::size_t length = Byte();
        std::string text;
        for (std::size_t i = 0; i < length && !Done(); ++i) text += static_cast<char>(Byte());
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

class FuzzScript {
public:
    FuzzScript& Byte(std::uint8_t b) {
        bytes_.push_back(b);
        return *this;
    }
    // The choice `value` of `count`, as Below reads it.
    FuzzScript& Below(int value) { return Byte(static_cast<std::uint8_t>(value)); }
    // value, which lies within lo .. hi, as Int(lo, hi) reads it.
    FuzzScript& Int(int lo, int value) {
        const auto raw = static_cast<std::uint32_t>(std::int64_t{value} - lo);
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(raw >> (8 * i)));
        return *this;
    }
    // value as Number reads it, cut to 16 bits.
    FuzzScript& Number(int value) {
        const auto raw = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(value, INT16_MIN + 1, INT16_MAX - 1)));
        return Byte(static_cast<std::uint8_t>(raw)).Byte(static_cast<std::uint8_t>(raw >> 8));
    }
    FuzzScript& Bytes(std::string_view text) {
        Byte(static_cast<std::uint8_t>(text.size()));
        for (char c : text) Byte(static_cast<std::uint8_t>(c));
        return *this;
    }

    const std::vector<std::uint8_t>& Data() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace fuzz
