#pragma once
// The four spin edits of one IPv4 address, entered as people type and paste addresses: "."
// typed in an octet that holds a number moves on to the next octet with its text selected, and
// a dotted address pasted into any octet fills the octets. Every octet is then written as if
// the user had selected its text, typed the number and gone on, so the program's handlers run
// as after typing.
//
// Not a control: it has no view of its own and is shown by its octets. The octets take their
// group when it is made and must outlive it.

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace controls {

class TSpinEdit;

class TAddressGroup {
public:
    using Octets = std::array<TSpinEdit*, 4>;
    explicit TAddressGroup(const Octets& octets);
    ~TAddressGroup();
    TAddressGroup(const TAddressGroup&) = delete;
    TAddressGroup& operator=(const TAddressGroup&) = delete;

    // A pasted "a.b.c.d/n" has filled the octets: n, for the program to use as it sees fit.
    std::function<void(int prefixLength)> OnPrefixLength;

    // Typed text for one of the octets: true when the group took it (the text had a "." that
    // moves on); otherwise the octet types it itself.
    bool Typed(TSpinEdit& octet, std::string_view text);
    // Pasted (or dropped) text for one of the octets: true when it was a dotted address, which
    // the group has entered; otherwise the octet pastes it as it is. A whole address fills the
    // four octets wherever it is pasted; a part of one ("168.1") fills the octets from the one
    // it is pasted into, when it fits there. The focus ends on the last octet filled.
    bool Pasted(TSpinEdit& octet, std::string_view text);

private:
    int IndexOf(const TSpinEdit& octet) const;
    // Gives the octet the focus as Tab does (the octet being left is repaired, the new one's
    // text selected), or leaves it where it is when it has it already.
    static void Enter(TSpinEdit& octet);

    Octets octets_;
};

// A dotted address as pasted: two to four numbers of one to three digits joined by ".", with
// an optional "/n" (0 to 32) after a whole address, blanks around it ignored. None for any
// other text.
struct TDottedAddress {
    std::vector<int> octets;
    std::optional<int> prefixLength;
};
std::optional<TDottedAddress> ParseDottedAddress(std::string_view text);

}  // namespace controls
