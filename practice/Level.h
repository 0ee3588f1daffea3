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

// The class of an address by its first octet: A below 128, B below 192, C above.
char ClassOfFirstOctet(int octet);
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

// The level an exercise of this class and these bits belongs to, for the exercises drawn after
// one from a link: the class's classes, and the size whose range holds the bits (small without
// bits, as a task by the first octet has).
TLevel LevelOf(char classLetter, std::optional<int> bits);

// A level as a link writes it, "c-small", "bc-medium", "abc-large", and back.
std::string LevelText(TLevel level);
std::optional<TLevel> ReadLevel(std::string_view text);

}  // namespace practice
