#include "SpinEdit.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "AddressGroup.h"
#include "Application.h"
#include "Form.h"

namespace controls {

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

int TSpinEdit::Value() const { return ParseInt32(Text()).value_or(min_); }

int TSpinEdit::Clamp(int v) const {
    if (min_ == max_) return v;
    if (v < min_) return min_;
    if (v > max_) return max_;
    return v;
}

void TSpinEdit::SetValue(int v) { SetText(std::to_string(Clamp(v))); }

bool TSpinEdit::AcceptsChar(char32_t c, char32_t decimalSeparator) {
    if (c >= U'0' && c <= U'9') return true;
    if (c == U'+' || c == U'-' || c == decimalSeparator) return true;
    if (c == U'\r' || c == U'\n') return false;  // Enter is refused
    return c < 0x20 || c == 0x7F;  // other control characters pass
}

bool TSpinEdit::AcceptsChar(char32_t c) const {
    const TForm* form = ParentForm();
    return AcceptsChar(c, form ? form->Application().Platform().DecimalSeparator() : U'.');
}

TKeyResult TSpinEdit::KeyDown(TKey key, TShiftState shift) {
    if (shift.Alt) return TKeyResult::krIgnored;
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
    const std::string before = Text();
    SetValue(static_cast<int>(limited));
    if (Text() == before) ChangeDidNotHold();
}

void TSpinEdit::FocusLost() {
    const int v = Value();
    if (Clamp(v) != v || !ParseInt32(Text())) SetValue(v);
}

bool TSpinEdit::Wheel(int delta) {
    if (TForm* form = ParentForm()) form->FocusControl(*this, TFocusReason::frMouse);
    return TCustomEdit::Wheel(delta);
}

void TSpinEdit::KeyPress(std::string_view text) {
    if (!group_ || !group_->Typed(*this, text)) TCustomEdit::KeyPress(text);
}

void TSpinEdit::Paste(std::string_view text) {
    if (!group_ || !group_->Pasted(*this, text)) TCustomEdit::Paste(text);
}

}  // namespace controls
