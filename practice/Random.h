#pragma once
// The random series behind the exercises: xoshiro256** seeded through splitmix64, and ranges
// drawn by rejection, so a seed gives the same exercises with every standard library, natively
// and in WebAssembly.

#include <array>
#include <cstddef>
#include <cstdint>

namespace practice {

class TRandom {
public:
    explicit TRandom(std::uint64_t seed);

    std::uint64_t Next();
    // A number from 0 to bound - 1, each as likely; 0 for a bound of 0.
    std::uint64_t Below(std::uint64_t bound);
    // A number from low to high, both included; low when high is below it.
    std::int64_t Between(std::int64_t low, std::int64_t high);
    // An index into a container of size elements (size above 0).
    std::size_t Index(std::size_t size) { return static_cast<std::size_t>(Below(size)); }
    // True once in n draws on average.
    bool OneIn(std::uint64_t n) { return Below(n) == 0; }

private:
    std::array<std::uint64_t, 4> state_;
};

}  // namespace practice
