#pragma once
// Answers as students write them. Each reader takes the text of one field and gives its value,
// or nothing when the text is not an answer of that kind: a wrong answer, never an error.
// Every reader first refuses a text that is not valid UTF-8 or holds a control character
// (tabs and line breaks included), then drops the blanks around it: spaces, no-break spaces
// and narrow no-break spaces.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace practice {

using TAddress = std::array<std::uint8_t, 4>;

// The text without the blanks around it, or nothing for text a reader never accepts.
std::optional<std::string_view> CleanAnswer(std::string_view text);

// Four decimal octets of one to three digits, 0 to 255, between dots: "10.1.0.0" and
// "010.001.000.000" are the same address.
std::optional<TAddress> ReadDotted(std::string_view text);

// Binary digits of the bits from position first (0 is the address's first bit) to
// first + width. Between two octets of the address there may be one space or one dot, and
// the whole answer uses one kind of separator: "11000000 10101000" or "11000000.10101000" or
// "1100000010101000". The digits come back without separators.
std::optional<std::string> ReadBits(std::string_view text, int first = 0, int width = 32);

// A whole address in binary, 32 digits.
inline std::optional<std::string> ReadBinary(std::string_view text) { return ReadBits(text); }

// A part of an address in binary as the calculator writes it: all 32 places, those outside the
// part as "-" ("11000111 00000000 00000000 01------"), grouped as above. What comes back keeps
// the "-" places, so two patterns compare place by place.
std::optional<std::string> ReadBitPattern(std::string_view text);

// A part of an address in binary, the part being the places of pattern (as ReadBitPattern
// gives it) that are not "-": either the whole pattern with its "-" places, or the part's own
// digits alone, grouped where the address's octets meet. Gives the part's digits.
std::optional<std::string> ReadPortion(std::string_view text, const std::string& pattern);

// A count: decimal digits, with or without thousands separators. A separator is one of ",",
// ".", a space or a narrow no-break space, one kind in a count, between every group of three
// digits from the right and nowhere else: "16,777,216" and "16777216", not "1,6777,216".
std::optional<std::uint64_t> ReadCount(std::string_view text);

// A class letter, A to E, in either case.
std::optional<char> ReadClassLetter(std::string_view text);

// What a row of a subnet's addresses is.
enum class TRole { SubnetAddress, Host, BroadcastAddress, Reserved };

// The role as the calculator writes it, in any case, with the blanks between words and its
// full stops free: "Broadcast Address", "broadcast address", "Reserved Subnet DO NOT USE".
std::optional<TRole> ReadRole(std::string_view text);

}  // namespace practice
