/*
 * Makes the numbers behind the exercises from four words of state. The constructor fills them from
 * the seed, Next moves them on, and Below and Between draw through it, so one draw more or fewer
 * changes what follows.
 */
#include "Random.h"

namespace practice {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// k must lie from 1 to 63, as a shift by 64 is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return x << k | x >> (64 - k); }

}  // namespace

TRandom::TRandom(std::uint64_t seed) {
    // splitmix64 never gives four zeros in a row, the one state xoshiro cannot leave.
    for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

std::uint64_t TRandom::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint64_t TRandom::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Draws under the threshold would make the low remainders likelier.
    const std::uint64_t threshold = (0 - bound) % bound;
    // For a bound of 6 the threshold is 4, so draws 0 to 3 are repeated.
    for (;;) {
        const std::uint64_t x = Next();
        if (x >= threshold) return x % bound;
    }
}

std::int64_t TRandom::Between(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    // Unsigned, so that distant ends cannot overflow: -2 to 3 gives 6.
    const auto span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + Below(span));
}

}  // namespace practice
