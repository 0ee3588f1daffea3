#pragma once
// The tabbed calculator's figures worked out afresh from what its controls read, for the
// invariants to judge the window by: written here from the rules of subnetting, never with the
// program's own routines.

#include <cstdint>
#include <optional>
#include <string>

namespace fuzz {

// The class letter of a first octet, as read: 0 .. 127 A, .. 191 B, .. 223 C, .. 239 D, else E
// (negative values too).
char ClassOf(int octet1);
// The classful prefix: D and E count as C.
int NetworkBits(char letter);
// The subnet bits a class allows, so that two host bits remain.
int MostSubnetBits(char letter);

// A count, or nothing where the window cannot hold it: a power of two past 2^62, or a result
// past 64 bits, which arise only from a bit count typed far outside its range.
using Figure = std::optional<std::int64_t>;

struct SubnetCounts {
    Figure subnets, hostsPerSubnet, usableSubnets, usableHosts;
};

// From the subnet bits as read and their maximum, the class's: 2^bits subnets, two of them not
// usable, and 2^(host bits left) - 2 hosts in each; no subnet bits count the whole network.
SubnetCounts CountsOf(int bits, int most);

// The choice of subnet goes up to the number of subnets, as far as a 32-bit spin edit holds it.
int ChoiceLimit(const Figure& subnets);

// A count as its edit shows it: decimal with a comma before every third character from the
// right but the first (a minus sign counted as a digit), or "too large".
std::string Shown(const Figure& count);

}  // namespace fuzz
