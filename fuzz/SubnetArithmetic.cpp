/*
 * Computes the class, prefix and counts of a classful network in 64-bit whole numbers. CountsOf
 * builds on Power, LessTwo and Product, which pass an empty Figure on, so that one figure too
 * large empties what is derived from it, and Shown and ChoiceLimit turn it into a text or a limit.
 */
#include "SubnetArithmetic.h"

#include <algorithm>
#include <limits>

namespace fuzz {

namespace {

// 2 to the n, rounded to a whole number: below 1 it rounds to 0 (2^-1 is a tie, which goes to
// the even 0).
Figure Power(std::int64_t n) {
    if (n < 0) return 0;
    if (n > 62) return std::nullopt;
    return std::int64_t{1} << n;
}

Figure LessTwo(const Figure& f) { return f ? Figure{*f - 2} : std::nullopt; }

Figure Product(const Figure& a, const Figure& b) {
    std::int64_t product = 0;
    if (!a || !b || __builtin_mul_overflow(*a, *b, &product)) return std::nullopt;
    return product;
}

}  // namespace

char ClassOf(int octet1) {
    if (octet1 >= 0 && octet1 <= 127) return 'A';
    if (octet1 >= 128 && octet1 <= 191) return 'B';
    if (octet1 >= 192 && octet1 <= 223) return 'C';
    if (octet1 >= 224 && octet1 <= 239) return 'D';
    return 'E';
}

int NetworkBits(char letter) { return letter == 'A' ? 8 : letter == 'B' ? 16 : 24; }

int MostSubnetBits(char letter) { return 30 - NetworkBits(letter); }

// For bits 3 and most 6: 8 subnets, 2^5 - 2 = 30 hosts in each, 6 usable subnets and 180 usable
// hosts.
SubnetCounts CountsOf(int bits, int most) {
    if (bits == 0) return {0, 0, 0, Power(std::int64_t{most} + 2)};
    const Figure subnets = Power(bits);
    const Figure hosts = LessTwo(Power(std::int64_t{most} + 2 - bits));
    const Figure usable = LessTwo(subnets);
    return {subnets, hosts, usable, Product(usable, hosts)};
}

int ChoiceLimit(const Figure& subnets) {
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    return static_cast<int>(subnets ? std::min(*subnets, most) : most);
}

std::string Shown(const Figure& count) {
    if (!count) return "too large";
    const std::string digits = std::to_string(*count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // 1234567 becomes 1,234,567; -123 has four characters and becomes -,123.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace fuzz
