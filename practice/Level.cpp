/*
 * Maps address classes and numbers of borrowed bits to levels of difficulty and back. The enum
 * values serve as indexes into the name tables and the rows of ranges, so the order of TClasses
 * and TBitSize must match those tables. LevelOf searches the ranges BitRangeOf gives, and
 * LevelText and ReadLevel share the names, so each pair stays in agreement.
 */
#include "Level.h"

#include <array>

namespace practice {

namespace {

constexpr std::array<std::string_view, 3> kClassesNames = {"c", "bc", "abc"};
constexpr std::array<std::string_view, 3> kSizeNames = {"small", "medium", "large"};

}  // namespace

char ClassOfFirstOctet(int octet) { return octet < 128 ? 'A' : octet < 192 ? 'B' : 'C'; }

int NetworkBitsOf(char classLetter) {
    switch (classLetter) {
        case 'A': return 8;
        case 'B': return 16;
        default: return 24;
    }
}

int MostSubnetBitsOf(char classLetter) { return 30 - NetworkBitsOf(classLetter); }

std::vector<char> ClassesOf(TClasses classes) {
    switch (classes) {
        case TClasses::COnly: return {'C'};
        case TClasses::UpToB: return {'C', 'B'};
        // Leaves the switch so that a value outside the enum also reaches the return below.
        case TClasses::All: break;
    }
    return {'C', 'B', 'A'};
}

TBitRange BitRangeOf(char classLetter, TBitSize size) {
    // Rows: small, medium, large; the ends of the class's range fall in the outer two.
    struct ClassRanges {
        char letter;
        std::array<TBitRange, 3> ranges;
    };
    // Each row runs without a gap from 0 to the class's MostSubnetBitsOf (6, 14, 22), so LevelOf
    // finds a size for every number of bits the class allows.
    constexpr ClassRanges kRanges[] = {
        {'C', {{{0, 2}, {3, 4}, {5, 6}}}},
        {'B', {{{0, 4}, {5, 9}, {10, 14}}}},
        {'A', {{{0, 6}, {7, 14}, {15, 22}}}},
    };
    const auto index = static_cast<std::size_t>(size);
    for (const ClassRanges& c : kRanges)
        if (c.letter == classLetter) return c.ranges[index];
    return kRanges[0].ranges[index];
}

TLevel LevelOf(char classLetter, std::optional<int> bits) {
    TLevel level{.classes = classLetter == 'A'   ? TClasses::All
                            : classLetter == 'B' ? TClasses::UpToB
                                                 : TClasses::COnly};
    if (!bits) return level;
    // Class B with 7 bits falls in 5 to 9 and becomes medium. Bits in none of the ranges leave the
    // default size.
    for (const auto size : {TBitSize::Small, TBitSize::Medium, TBitSize::Large}) {
        const TBitRange range = BitRangeOf(classLetter, size);
        if (*bits >= range.low && *bits <= range.high) {
            level.bits = size;
            break;
        }
    }
    return level;
}

std::string LevelText(TLevel level) {
    return std::string(kClassesNames[static_cast<std::size_t>(level.classes)]) + "-" +
           std::string(kSizeNames[static_cast<std::size_t>(level.bits)]);
}

std::optional<TLevel> ReadLevel(std::string_view text) {
    for (std::size_t c = 0; c < kClassesNames.size(); ++c)
        for (std::size_t s = 0; s < kSizeNames.size(); ++s)
            if (text == std::string(kClassesNames[c]) + "-" + std::string(kSizeNames[s]))
                return TLevel{static_cast<TClasses>(c), static_cast<TBitSize>(s)};
    return std::nullopt;
}

}  // namespace practice
