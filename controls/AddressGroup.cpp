/*
 * Lets a row of spin edits take a dotted address as if they were one field. Typed text is split at
 * its dots and fed to the octets in turn, while pasted text is parsed whole before an octet is
 * touched. Both paths return false, with nothing changed, when the text is not theirs to handle.
 * The group registers itself with its octets on construction and calls them again on destruction,
 * so they must outlive it.
 */
#include "AddressGroup.h"

#include <algorithm>
#include <string>

#include "Form.h"
#include "SpinEdit.h"

namespace controls {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// One to maxDigits decimal digits, nothing else.
std::optional<int> SmallNumber(std::string_view text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // The caller's digit limit keeps this from overflowing: three digits reach 999 at most.
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<TDottedAddress> ParseDottedAddress(std::string_view text) {
    text = Trimmed(text);
    TDottedAddress address;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        address.prefixLength = SmallNumber(text.substr(slash + 1), 2);
        if (!address.prefixLength || *address.prefixLength > 32) return std::nullopt;
        text = text.substr(0, slash);
    }
    for (;;) {
        const auto dot = text.find('.');
        // A leading, trailing or doubled dot leaves an empty piece, which is refused here.
        const auto octet = SmallNumber(text.substr(0, dot), 3);
        if (!octet || address.octets.size() == 4) return std::nullopt;
        address.octets.push_back(*octet);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    const bool whole = address.octets.size() == 4;
    // "10.1" passes as a partial address, but "10" and "10.1/16" do not.
    if (address.octets.size() < 2 || (address.prefixLength && !whole)) return std::nullopt;
    return address;
}

TAddressGroup::TAddressGroup(const Octets& octets) : octets_(octets) {
    for (TSpinEdit* octet : octets_) octet->SetAddressGroup(this);
}

TAddressGroup::~TAddressGroup() {
    for (TSpinEdit* octet : octets_) octet->SetAddressGroup(nullptr);
}

int TAddressGroup::IndexOf(const TSpinEdit& octet) const {
    return static_cast<int>(std::find(octets_.begin(), octets_.end(), &octet) - octets_.begin());
}

void TAddressGroup::Enter(TSpinEdit& octet) {
    if (TForm* form = octet.ParentForm()) form->FocusControl(octet, TFocusReason::frTab);
}

// Each piece between the dots is typed as the octet types it; a dot after an octet that holds
// a number moves on. A dot anywhere else (an octet that holds no number, the last octet) is
// typed as the spin edit takes it.
bool TAddressGroup::Typed(TSpinEdit& octet, std::string_view text) {
    if (text.find('.') == std::string_view::npos) return false;
    TSpinEdit* current = &octet;
    for (;;) {
        const auto dot = text.find('.');
        if (const auto piece = text.substr(0, dot); !piece.empty()) current->TCustomEdit::KeyPress(piece);
        if (dot == std::string_view::npos) break;
        const auto next = static_cast<std::size_t>(IndexOf(*current) + 1);
        // Number() is asked after the piece has gone in, so "10.5" typed into an empty first octet
        // puts 5 in the second.
        if (next < octets_.size() && current->Number()) {
            current = octets_[next];
            Enter(*current);
        } else {
            current->TCustomEdit::KeyPress(".");
        }
        text.remove_prefix(dot + 1);
    }
    return true;
}

bool TAddressGroup::Pasted(TSpinEdit& octet, std::string_view text) {
    const auto address = ParseDottedAddress(text);
    if (!address) return false;
    const std::size_t count = address->octets.size();
    // A full address starts at the first octet wherever it was pasted; a shorter one starts at the
    // receiving octet. With four octets, "10.1" fits from the third (2 + 2) but not from the
    // fourth (3 + 2).
    const auto first = count == octets_.size() ? 0 : static_cast<std::size_t>(IndexOf(octet));
    if (first + count > octets_.size()) return false;
    for (std::size_t i = 0; i < count; ++i) {
        TSpinEdit& target = *octets_[first + i];
        Enter(target);
        const std::string number = std::to_string(address->octets[i]);
        target.EditText(number, static_cast<int>(number.size()));
    }
    // Called last, so the handler runs after every octet has been given its number.
    if (address->prefixLength && OnPrefixLength) OnPrefixLength(*address->prefixLength);
    return true;
}

}  // namespace controls
