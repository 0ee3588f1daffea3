/*
 * Runs a window's showing and hiding, its place on the desktop, its moves from the keyboard and
 * the focus among its controls. Show and Hide change the form's own state, then report to the
 * application along with what was active before. The user's moves pass through InReach before
 * SetBounds, and placed_ records that the place is known. While moveFrom_ holds a start, a
 * keyboard move is running. The tab order and the button search walk the tree of controls depth
 * first, afresh for each call.
 */
#include "Form.h"

#include "Application.h"
#include "Button.h"

#include <algorithm>

namespace controls {

TForm::TForm(std::string name, TApplication& application)
    : TWinControl(std::move(name)), application_(application) {
    // Show returns at once for a visible form, so one that began visible would get no OnShow and
    // no report to the application.
    SetVisible(false);
    SetColor(clBtnFace);
}

// The handler runs before the window appears, so its first frame already holds what it writes.
void TForm::Show() {
    if (Visible()) return;
    if (OnShow) OnShow(*this);
    // The focus goes to the designed control, or else to the first that takes it.
    const std::vector<TWinControl*> stops = TabStops();
    // Looked up after OnShow, which may have hidden or disabled controls: a designed control that
    // is no longer a stop gives way to the first one.
    if (std::find(stops.begin(), stops.end(), activeControl_) == stops.end())
        activeControl_ = stops.empty() ? nullptr : stops.front();
    // Shown again where it was left, on a desktop that may have shrunk since.
    KeepInReach();
    // Asked before the view shows the window, which a window system may report as a turn to it.
    TForm* from = application_.ActiveForm();
    SetVisible(true);
    application_.Shown(*this, from);
}

void TForm::Hide() {
    // Asked before the view hides the window, which a window system may report as a turn away.
    const bool wasActive = Visible() && application_.ActiveForm() == this;
    modal_ = false;
    EndMove();
    placed_ = false;
    if (menu_) menu_->Leave();
    SetVisible(false);
    application_.Hidden(*this, wasActive);
}

// For a window 300 wide on an 800 x 600 desktop at 0, 0, Left stays within -260 to 760 and Top
// within 0 to 573 (600 - 23 - 4). The outer max for Top makes the desktop's upper edge win when
// both limits cannot hold.
TRect TForm::InReach(const TRect& bounds, const TRect& desktop) {
    TRect at = bounds;
    at.Left = std::min(std::max(at.Left, desktop.Left + kReach - at.Width), desktop.Left + desktop.Width - kReach);
    at.Top = std::max(desktop.Top, std::min(at.Top, desktop.Top + desktop.Height - kTitleHeight - kFrameWidth));
    return at;
}

namespace {

// The shift along one axis that keeps [start, end) inside [0, size) with the margin, start
// first; never a shift forward.
int ShiftInto(int start, int end, int size, int margin) {
    int shift = 0;
    if (end > size - margin) shift = size - margin - end;
    // The start is checked last and so wins over the end. With size 800 and margin 8, a span of
    // 700 to 1000 shifts by -208, while one starting at -20 asks for +28 and gets 0.
    if (start + shift < margin) shift = margin - start;
    return std::min(0, shift);
}

}  // namespace

TForm::TViewportFit TForm::FitInViewport(const TRect& bounds, bool designed, int width, int height) {
    const int w = std::max(1, bounds.Width), h = std::max(1, bounds.Height);
    if (w > width - 2 * kViewportMargin || h > height - 2 * kViewportMargin) return {.Fits = false};
    // A window without a designed place needs no shift, only the room: in a width of 800 it may be
    // up to 784 wide.
    if (!designed) return {};
    return {.Fits = true,
            .ShiftX = ShiftInto(bounds.Left, bounds.Left + w, width, kViewportMargin),
            .ShiftY = ShiftInto(bounds.Top, bounds.Top + h, height, kViewportMargin)};
}

void TForm::MoveByUser(int left, int top) {
    TRect at{left, top, Width(), Height()};
    if (const auto& desktop = application_.Desktop()) at = InReach(at, *desktop);
    placed_ = true;
    SetBounds(at.Left, at.Top, at.Width, at.Height);
}

void TForm::PlacedAt(int left, int top) {
    // A centred window's move starts where it stood, which the model may learn only now.
    if (Moving() && !Placed()) moveFrom_ = TRect{left, top, Width(), Height()};
    placed_ = true;
    SetBounds(left, top, Width(), Height());
}

void TForm::KeepInReach() {
    const auto& desktop = application_.Desktop();
    // The bounds of a centred window whose place is unknown do not tell where it stands, so they
    // are left alone.
    if (!desktop || !Placed()) return;
    const TRect at = InReach(BoundsRect(), *desktop);
    SetBounds(at.Left, at.Top, at.Width, at.Height);
}

bool TForm::BeginMove() {
    if (Moving() || !Showing() || !application_.Desktop()) return false;
    moveFrom_ = BoundsRect();
    Changed();
    return true;
}

TKeyResult TForm::MoveKey(const TKeyStroke& stroke) {
    // Ignored without a move, so the key is free for others; during one, even keys that do nothing
    // here count as handled.
    if (!moveFrom_) return TKeyResult::krIgnored;
    int dx = 0, dy = 0;
    switch (stroke.Key) {
    case TKey::vkLeft: dx = -1; break;
    case TKey::vkRight: dx = 1; break;
    case TKey::vkUp: dy = -1; break;
    case TKey::vkDown: dy = 1; break;
    case TKey::vkEscape: {
        // Copied first, because EndMove empties moveFrom_. The way back goes through InReach too,
        // so on a desktop that has changed the window may land beside its old place.
        const TRect from = *moveFrom_;
        EndMove();
        MoveByUser(from.Left, from.Top);
        return TKeyResult::krHandled;
    }
    case TKey::vkReturn: EndMove(); return TKeyResult::krHandled;
    default: return TKeyResult::krHandled;
    }
    MoveByUser(Left() + dx * kMoveStep, Top() + dy * kMoveStep);
    return TKeyResult::krHandled;
}

void TForm::EndMove() {
    // Without a move the view is told nothing, so Hide and ActiveChanged can call this
    // unconditionally.
    if (!moveFrom_) return;
    moveFrom_.reset();
    Changed();
}

bool TForm::Active() const { return application_.ActiveForm() == this; }

void TForm::Repaint() {
    if (Showing()) application_.Platform().Repaint(*this);
}

void TForm::ShowModal() {
    // Set before Show, so that OnShow already finds the form modal.
    modal_ = true;
    Show();
    TPlatform& platform = application_.Platform();
    platform.RunModal(*this);
    // A platform that waits has finished the modal run by now, and Hide ends the modal state; on
    // one that returns at once, the form must stay open.
    if (platform.ModalWaits()) Hide();
}

void TForm::Close() {
    if (application_.MainForm() == this)
        application_.Terminate();
    else
        Hide();
}

void TForm::FocusControl(TWinControl& control, TFocusReason reason) {
    if (activeControl_ == &control) return;
    TWinControl* left = activeControl_;
    // Changed before DoExit and DoEnter, so their handlers see the new control as active, and
    // asking for it again from there does nothing.
    activeControl_ = &control;
    if (left) left->DoExit();
    control.DoEnter(reason);
    Changed();
    if (OnActiveControlChange) OnActiveControlChange(*this);
}

namespace {

void CollectTabStops(TWinControl& container, std::vector<TWinControl*>& stops) {
    for (const auto& child : container.Controls()) {
        auto* control = dynamic_cast<TWinControl*>(child.get());
        // A hidden container takes its whole subtree out of the order, whereas a disabled one is
        // merely no stop itself and its children are still visited.
        if (!control || !control->Visible()) continue;
        if (control->TabStop() && control->Enabled()) stops.push_back(control);
        CollectTabStops(*control, stops);
    }
}

void CollectControls(TWinControl& container, std::vector<TWinControl*>& all) {
    for (const auto& child : container.Controls()) {
        if (auto* control = dynamic_cast<TWinControl*>(child.get())) {
            // Hidden and disabled controls are kept, since FocusAfter must find the position of
            // one that is no longer a stop.
            all.push_back(control);
            CollectControls(*control, all);
        }
    }
}

// The form's first button, depth first, that has the role and can be pressed now.
TButton* FindButton(TWinControl& container, bool (TButton::*role)() const) {
    for (const auto& child : container.Controls()) {
        auto* control = dynamic_cast<TWinControl*>(child.get());
        if (!control) continue;
        if (auto* button = dynamic_cast<TButton*>(control); button && (button->*role)() && button->Showing() && button->Enabled())
            return button;
        if (TButton* inner = FindButton(*control, role)) return inner;
    }
    return nullptr;
}

}  // namespace

TKeyResult TForm::DialogKey(const TKeyStroke& stroke) {
    // Shift is not tested, so Shift+Enter presses the default button as Enter does.
    if (stroke.Shift.Ctrl || stroke.Shift.Alt) return TKeyResult::krIgnored;
    bool (TButton::*role)() const = nullptr;
    if (stroke.Key == TKey::vkReturn)
        role = &TButton::Default;
    else if (stroke.Key == TKey::vkEscape)
        role = &TButton::Cancel;
    else
        return TKeyResult::krIgnored;
    TButton* button = FindButton(*this, role);
    if (!button) return TKeyResult::krIgnored;
    button->Click();
    return TKeyResult::krHandled;
}

std::vector<TWinControl*> TForm::TabStops() {
    std::vector<TWinControl*> stops;
    CollectTabStops(*this, stops);
    return stops;
}

void TForm::SelectNext(bool forward) {
    const std::vector<TWinControl*> stops = TabStops();
    if (stops.empty()) return;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    const std::ptrdiff_t at = std::find(stops.begin(), stops.end(), activeControl_) - stops.begin();
    // When the active control is no stop, Tab goes to the first and Shift+Tab to the last.
    // Otherwise adding count - 1 steps back without going negative: with 4 stops, from 0 it gives
    // (0 + 3) % 4 = 3.
    const std::ptrdiff_t next = at == count ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    FocusControl(*stops[static_cast<std::size_t>(next)], forward ? TFocusReason::frTab : TFocusReason::frBacktab);
}

void TForm::FocusAfter(TWinControl& gone) {
    std::vector<TWinControl*> all;
    CollectControls(*this, all);
    const std::vector<TWinControl*> stops = TabStops();
    const std::size_t at = static_cast<std::size_t>(std::find(all.begin(), all.end(), &gone) - all.begin());
    // With 5 controls and the gone one at 3, the order tried is 4, 0, 1, 2, 3.
    for (std::size_t k = 1; k <= all.size(); ++k) {
        TWinControl* next = all[(at + k) % all.size()];
        if (std::find(stops.begin(), stops.end(), next) != stops.end()) return FocusControl(*next, TFocusReason::frOther);
    }
    activeControl_ = nullptr;
    gone.DoExit();
    Changed();
}

}  // namespace controls
