#include "Control.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Application.h"
#include "Form.h"
#include "Label.h"
#include "Spoken.h"

namespace controls {

void TControl::SetBounds(int left, int top, int width, int height) {
    // Compared before Assign overwrites bounds_. A pure move still runs BoundsChanged and tells
    // the view, but skips Resized.
    const bool resized = width != bounds_.Width || height != bounds_.Height;
    if (Assign(bounds_, TRect{left, top, width, height}, [this] { BoundsChanged(); }) && resized) Resized();
}

void TControl::SetAlign(TAlign a) {
    if (a == align_) return;
    align_ = a;
    if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool v) {
    if (Assign(visible_, v) && !v) FocusCannotStay();
}

void TControl::FocusCannotStay() {
    TForm* form = parent_ ? parent_->ParentForm() : nullptr;
    if (!form || !form->Showing()) return;
    TWinControl* focus = form->ActiveControl();
    for (const TControl* c = focus; c; c = c->parent_)
        if (c == this) return form->FocusAfter(*focus);
}

std::string TControl::AccessibleName() const {
    if (!describedBy_) return accessibleName_;
    std::string name = describedBy_->Caption();
    if (describedPlace_.empty()) return name;
    // A caption's trailing blanks are layout, not part of the name the place follows.
    name.erase(name.find_last_not_of(' ') + 1);
    // For a caption of blanks alone, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole name is erased and the place stands alone. "Mask  " with "octet 1" gives "Mask, octet
    // 1".
    return name.empty() ? describedPlace_ : name + ", " + describedPlace_;
}

void TControl::SetAccessibleName(std::string name) { Assign(accessibleName_, std::move(name)); }

bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void TControl::SetEnabled(bool v) {
    if (Assign(enabled_, v) && !v) FocusCannotStay();
}

TColor TControl::Color() const {
    if (color_) return *color_;
    return parent_ ? parent_->Color() : clBtnFace;
}

void TControl::SetColor(TColor c) { Assign(color_, c); }

const TFont& TControl::Font() const {
    // Static because a reference to it is returned and must outlive the call.
    static const TFont defaultFont;
    if (font_) return *font_;
    return parent_ ? parent_->Font() : defaultFont;
}

void TControl::SetFont(const TFont& f) {
    // Runs after the view was told, unlike CaptionChanged, which Assign runs before.
    if (Assign(font_, f)) FontChanged();
}

void TControl::SetCaption(std::string c) {
    Assign(caption_, std::move(c), [this] { CaptionChanged(); });
}

void TControl::SetHint(std::string h) { Assign(hint_, std::move(h)); }

void TWinControl::Realign() {
    TRect free = ClientRect();
    // Controls of one alignment stack in the order of their current places, as designed.
    std::vector<TControl*> order;
    for (auto& c : children_) order.push_back(c.get());
    // Sorted once, before anything is placed, since SetBounds alters the very positions compared
    // here. Children at the same place keep their creation order.
    std::stable_sort(order.begin(), order.end(), [](const TControl* a, const TControl* b) {
        return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    auto place = [&](TAlign which) {
        for (TControl* c : order) {
            // Hidden controls take no room; a hidden client-aligned one (a notebook's page)
            // still follows the free area, so that it fits when shown.
            if (c->Align() != which || (!c->Visible() && which != TAlign::alClient)) continue;
            switch (which) {
            case TAlign::alTop:
                c->SetBounds(free.Left, free.Top, free.Width, c->Height());
                free.Top += c->Height();
                free.Height -= c->Height();
                break;
            case TAlign::alBottom:
                free.Height -= c->Height();
                c->SetBounds(free.Left, free.Top + free.Height, free.Width, c->Height());
                break;
            case TAlign::alLeft:
                c->SetBounds(free.Left, free.Top, c->Width(), free.Height);
                free.Left += c->Width();
                free.Width -= c->Width();
                break;
            case TAlign::alRight:
                free.Width -= c->Width();
                c->SetBounds(free.Left + free.Width, free.Top, c->Width(), free.Height);
                break;
            case TAlign::alClient:
                // The free area is not reduced, so several client-aligned children all get the
                // same rectangle.
                c->SetBounds(free.Left, free.Top, free.Width, free.Height);
                break;
            case TAlign::alNone:
                break;
            }
        }
    };
    // In a 200 by 100 area, a top child 20 high leaves 80; a bottom child 30 high then sits at 70,
    // leaving 50; a left child 60 wide gets that height, and the client gets 140 by 50 at (60,
    // 20).
    for (TAlign a : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient})
        place(a);
}

std::vector<TControl*> TWinControl::ReadingOrder() const {
    std::vector<TControl*> order;
    order.reserve(children_.size());
    const auto listed = [&](const TControl* c) { return std::find(order.begin(), order.end(), c) != order.end(); };
    for (const TControl* named : readingOrder_) {
        const auto child =
            std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == named; });
        if (child != children_.end() && !listed(named)) order.push_back(child->get());
    }
    for (const auto& child : children_)
        if (!listed(child.get())) order.push_back(child.get());
    return order;
}

TForm* TWinControl::ParentForm() {
    // The search starts at the control itself, so a form finds itself.
    for (TWinControl* c = this; c; c = c->Parent())
        if (auto* form = dynamic_cast<TForm*>(c)) return form;
    return nullptr;
}

void TWinControl::Beep() {
    if (const TForm* form = ParentForm()) form->Application().Platform().Beep();
}

// Only what the user did in the focused field: a link typed in at start-up is no one's key.
void TWinControl::ChangeDidNotHold() {
    const TControl* followed = Follows();
    const TForm* form = ParentForm();
    if (!followed || !form || form->ActiveControl() != this) return;
    std::string why = FollowsText(*this, *followed);
    if (why == explained_) return;
    explained_ = why;
    form->Application().Platform().Announce(why);
}

TKeyResult TWinControl::KeyStroke(const TKeyStroke& stroke, std::string_view typed) {
    // While the window is moved from the keyboard, every key is the move's; while its menu bar
    // has the keyboard, every key is the bar's.
    if (TForm* form = ParentForm(); form && form->Moving()) return form->MoveKey(stroke);
    if (TForm* form = ParentForm(); form && form->Menu() && form->Menu()->Active()) return form->Menu()->KeyDown(stroke);
    // A held Space presses a button or a check box once, however long it is held.
    if (stroke.Repeat && stroke.Key == TKey::vkSpace && !TakesText()) return TKeyResult::krHandled;
    const TKeyResult result = KeyDown(stroke.Key, stroke.Shift);
    if (result != TKeyResult::krIgnored) return result;
    if (stroke.Key == TKey::vkTab && !stroke.Shift.Ctrl && !stroke.Shift.Alt) {
        if (TForm* form = ParentForm()) form->SelectNext(!stroke.Shift.Shift);
        return TKeyResult::krHandled;
    }
    if (!typed.empty() && TakesText()) {
        KeyPress(typed);
        return TKeyResult::krHandled;
    }
    // Ctrl+A selects an edit's text (its KeyDown); elsewhere it selects nothing, where a page
    // would select all of its own text.
    if (stroke.Key == TKey::vkA && stroke.Shift.Ctrl && !stroke.Shift.Alt) return TKeyResult::krHandled;
    TForm* form = ParentForm();
    if (!form) return TKeyResult::krIgnored;
    // Enter and Escape press the form's default and cancel buttons.
    if (const TKeyResult dialog = form->DialogKey(stroke); dialog != TKeyResult::krIgnored) return dialog;
    // What the window leaves is the program's: its menu bar, turning to its other windows.
    return form->Application().KeyStroke(*form, stroke);
}

bool TWinControl::Wheel(int delta) {
    if (!TakesWheel()) return false;
    const std::int64_t turn = std::int64_t{wheelRest_} + delta;
    wheelRest_ = static_cast<int>(turn % kWheelNotch);
    const auto notches = std::clamp<std::int64_t>(turn / kWheelNotch, -kMostWheelNotches, kMostWheelNotches);
    const int direction = notches > 0 ? 1 : -1;
    for (std::int64_t i = 0; i < std::abs(notches); ++i) WheelNotch(direction);
    return true;
}

TKeyResult TWinControl::FocusByArrow(TKey key) {
    const bool forward = key == TKey::vkRight || key == TKey::vkDown;
    // Other keys stay ignored, so that KeyStroke goes on to its later steps.
    if (!forward && key != TKey::vkLeft && key != TKey::vkUp) return TKeyResult::krIgnored;
    if (TForm* form = ParentForm()) form->SelectNext(forward);
    return TKeyResult::krHandled;
}

}  // namespace controls
