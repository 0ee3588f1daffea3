#pragma once
// How hard an exercise is: which classes its network may have, and how many bits it borrows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

enum class TClasses { COnly, UpToB, All };
enum class TBitSize { Small, Medium, Large };

struct TLevel {
    TClasses classes = TClasses::COnly;
    TBitSize bits = TBitSize::Small;
    bool operator==(const TLevel&) const = default;
};

// The classful prefix of class A, B or C: 8, 16, 24.
int NetworkBitsOf(char classLetter);
// The most subnet bits the class allows, two host bits being left: 22, 14, 6.
int MostSubnetBitsOf(char classLetter);

// The classes of the level, C first.
std::vector<char> ClassesOf(TClasses classes);

struct TBitRange {
    int low, high;  // both included
};
// The subnet bits of a size under a class, from 0 (small) to the class's most (large).
TBitRange BitRangeOf(char classLetter, TBitSize size);

// A level as a link writes it, "c-small", "bc-medium", "abc-large", and back.
std::string LevelText(TLevel level);
std::optional<TLevel> ReadLevel(std::string_view text);

}  // namespace practice
