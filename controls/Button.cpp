#include "Button.h"

namespace controls {

namespace {

// A green tick, the OK of a dialog, in a 16-pixel box.
TPicture OkGlyph() {
    constexpr int kPen = 2;
    return {16, 16,
            {{TShape::Kind::Line, 2, 8, 6, 12, clGreen, kPen, {}}, {TShape::Kind::Line, 6, 12, 14, 3, clGreen, kPen, {}}}};
}

}  // namespace

TKeyResult TButton::KeyDown(TKey key, TShiftState shift) {
    if (key != TKey::vkReturn && key != TKey::vkSpace) return FocusByArrow(key);
    if (shift.Ctrl || shift.Alt) return TKeyResult::krIgnored;
    if (Enabled()) Click();
    return TKeyResult::krHandled;
}

TPicture TBitBtn::Glyph() const { return kind_ == TBitBtnKind::bkOK ? OkGlyph() : TPicture{}; }

}  // namespace controls
