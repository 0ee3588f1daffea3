#include "SpinEdit.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "AddressGroup.h"
#include "Application.h"
#include "FieldText.h"
#include "Form.h"

namespace controls {

// The magnitude is read in 64 bits apart from its sign, so "-2147483648" passes although
// 2147483648 alone does not fit an int. Blanks are skipped only in front: "12 " leaves a rest and
// fails.
std::optional<int> ParseInt32(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && *p == ' ') ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (p == end) return std::nullopt;
    std::int64_t magnitude = 0;
    const auto [rest, ec] = std::from_chars(p, end, magnitude);
    // from_chars takes no sign here: the sign was consumed above, so "--1" and "+-1" fail.
    if (ec != std::errc{} || rest != end || p[0] == '-' || p[0] == '+') return std::nullopt;
    const std::int64_t v = negative ? -magnitude : magnitude;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

int TSpinEdit::Value() const { return Number().value_or(min_); }

namespace {

enum class TByteKind { Blank, Sign, Zero, Digit, Other };

TByteKind KindOf(char c) {
    if (c == ' ') return TByteKind::Blank;
    if (c == '+' || c == '-') return TByteKind::Sign;
    if (c == '0') return TByteKind::Zero;
    if (c >= '1' && c <= '9') return TByteKind::Digit;
    return TByteKind::Other;
}

// Out of the order "blanks, a sign, digits": a blank after a sign or a digit, a sign after
// another or a digit.
bool Misplaced(char before, char after) {
    const TByteKind b = KindOf(before), a = KindOf(after);
    const bool number = b == TByteKind::Zero || b == TByteKind::Digit;
    return (a == TByteKind::Blank && (number || b == TByteKind::Sign)) ||
           (a == TByteKind::Sign && (number || b == TByteKind::Sign));
}

}  // namespace

void TSpinEdit::Tally(std::size_t at, std::size_t count, int sign) {
    const std::string& text = Text();
    for (std::size_t i = at; i < at + count; ++i) {
        switch (KindOf(text[i])) {
        case TByteKind::Blank: counts_.blanks += sign; break;
        case TByteKind::Sign: counts_.signs += sign; break;
        case TByteKind::Zero: counts_.zeros += sign; break;
        case TByteKind::Digit: counts_.digits += sign; break;
        case TByteKind::Other: counts_.others += sign; break;
        }
    }
    // The pairs that end in the bytes, and the one that ends just after them.
    for (std::size_t i = std::max<std::size_t>(at, 1); i <= at + count && i < text.size(); ++i)
        if (Misplaced(text[i - 1], text[i])) counts_.misplaced += sign;
}

std::optional<int> TSpinEdit::Number() const {
    if (readOf_ != TextVersion()) {
        read_ = ReadNumber();
        readOf_ = TextVersion();
    }
    return read_;
}

// With nothing out of place and no other byte, the text is blanks, at most one sign, then
// digits: a number when it ends in a digit. Its value is in its last ten digits when they hold
// all of its nonzero ones; a number with more than ten digits after its leading zeros does not
// fit 32 bits.
std::optional<int> TSpinEdit::ReadNumber() const {
    const std::string& text = Text();
    if (counts_.others != 0 || counts_.signs > 1 || counts_.misplaced != 0 || text.empty() ||
        KindOf(text.back()) == TByteKind::Blank || KindOf(text.back()) == TByteKind::Sign)
        return std::nullopt;
    const auto numerals = static_cast<std::size_t>(counts_.zeros + counts_.digits);
    const bool negative = counts_.signs == 1 && text[text.size() - numerals - 1] == '-';
    const std::size_t last = std::min<std::size_t>(numerals, 10);
    std::int64_t magnitude = 0;
    long long nonzero = 0;
    for (std::size_t i = text.size() - last; i < text.size(); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        nonzero += text[i] != '0';
    }
    if (nonzero != counts_.digits) return std::nullopt;
    const std::int64_t v = negative ? -magnitude : magnitude;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

int TSpinEdit::Clamp(int v) const {
    // Both limits start at 0, so a new control has no range until they are set apart.
    if (min_ == max_) return v;
    if (v < min_) return min_;
    if (v > max_) return max_;
    return v;
}

void TSpinEdit::SetValue(int v) { SetText(std::to_string(Clamp(v))); }

bool TSpinEdit::AcceptsChar(char32_t c, char32_t decimalSeparator) {
    if (c >= U'0' && c <= U'9') return true;
    if (c == U'+' || c == U'-' || c == decimalSeparator) return true;
    // This test must precede the last one, which would let Enter through as a control character.
    if (c == U'\r' || c == U'\n') return false;  // Enter is refused
    return c < 0x20 || c == 0x7F;  // other control characters pass
}

bool TSpinEdit::AcceptsChar(char32_t c) const {
    const TForm* form = ParentForm();
    // Without a parent form there is no application to ask for the separator, so a point is taken.
    return AcceptsChar(c, form ? form->Application().Platform().DecimalSeparator() : U'.');
}

TKeyResult TSpinEdit::KeyDown(TKey key, TShiftState shift) {
    if (shift.Alt) return TKeyResult::krIgnored;
    // Reported as handled without reaching TCustomEdit, so the page keys leave the text as it is.
    if (key == TKey::vkPrior || key == TKey::vkNext) return TKeyResult::krHandled;
    if (key == TKey::vkReturn) {
        KeyPress("\r");
        return TKeyResult::krHandled;
    }
    return TCustomEdit::KeyDown(key, shift);
}

TKeyResult TSpinEdit::VerticalKey(TKey key, TShiftState) {
    Step(key == TKey::vkUp ? 1 : -1);
    return TKeyResult::krHandled;
}

void TSpinEdit::Step(int direction) {
    // Wide arithmetic, then kept within 32 bits: a typed 2147483647 stepped up cannot wrap.
    const std::int64_t next = std::int64_t{Value()} + std::int64_t{direction} * increment_;
    const auto limited = std::clamp<std::int64_t>(next, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max());
    ExplainIfUnchanged([&] { SetValue(static_cast<int>(limited)); });
}

void TSpinEdit::FocusLost() {
    const int v = Value();
    if (Clamp(v) != v || !Number()) SetValue(v);
}

bool TSpinEdit::Wheel(int delta) {
    if (TForm* form = ParentForm()) form->FocusControl(*this, TFocusReason::frMouse);
    return TCustomEdit::Wheel(delta);
}

void TSpinEdit::KeyPress(std::string_view text) {
    if (!group_ || !group_->Typed(*this, text)) TCustomEdit::KeyPress(text);
}

// The group reads the text as the field would take it: a mark or a byte that is no character
// does not keep an address from being one.
void TSpinEdit::Paste(std::string_view text) {
    const std::string kept = FieldText(text);
    if (!group_ || !group_->Pasted(*this, kept)) TCustomEdit::Paste(kept);
}

}  // namespace controls
