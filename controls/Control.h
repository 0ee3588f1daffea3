#pragma once
// What every control has: a place in its parent, colours, a font, visibility, and one view
// that the window binding attaches to show it. Containers own their children.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Color.h"
#include "Font.h"
#include "Keys.h"
#include "Object.h"

namespace controls {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TRect&) const = default;
};

class TWinControl;
class TCustomEdit;
class TLabel;
class TForm;

// Main results worked out together, and so read out together: once one of them has changed,
// all of them that show are read again (a mask and the counts of the same bits). A group with
// a name is read as one line, the name and then its members' texts joined by the separator
// ("Subnet mask: 255.255.255.0"); one without is read member by member, each by its own name.
struct TResultGroup {
    std::string name;
    std::string separator;
};

class TControl : public TObject {
public:
    explicit TControl(std::string name) : TObject(std::move(name)) {}

    TWinControl* Parent() const { return parent_; }

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    const TRect& BoundsRect() const { return bounds_; }
    // Setting the bounds a control already has changes and shows nothing.
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }

    TAlign Align() const { return align_; }
    // Tells the view nothing itself: the parent lays its children out again, and their new
    // bounds are what the views are told of.
    void SetAlign(TAlign a);

    bool Visible() const { return visible_; }
    // Hiding or disabling a control that has the focus of its shown form, or holds the control
    // that has it, moves that focus on (TForm::FocusAfter), as no window system leaves the
    // keyboard with a control the user can no longer reach.
    void SetVisible(bool v);
    // Shown on screen: visible itself and all its parents visible.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);

    // Colour and font come from the parent until set on the control itself.
    TColor Color() const;
    void SetColor(TColor c);
    const TFont& Font() const;
    void SetFont(const TFont& f);

    // The text a control shows as its own: a label's, a button's or a form's caption.
    const std::string& Caption() const { return caption_; }
    // Writing the caption it already has does nothing.
    void SetCaption(std::string c);

    const std::string& Hint() const { return hint_; }
    void SetHint(std::string h);

    // What a screen reader calls the control: the caption of the label that describes it,
    // followed by the control's place under that caption when it has one ("Network IP in
    // Decimal, octet 1"; TLabel::Describe), or else a name of its own, for a control that no
    // label describes.
    std::string AccessibleName() const;
    void SetAccessibleName(std::string name);
    // The label that describes the control, if one does.
    const TLabel* DescribedBy() const { return describedBy_; }

    // A main result of its window (a class, a mask, a count): what a binding with no screen
    // reader of its own reads out once the user's change has settled.
    bool MainResult() const { return mainResult_; }
    void SetMainResult(bool v) { Assign(mainResult_, v); }
    // The group a main result is read with (none: read alone, when it changed); the group is
    // the program's and outlives the control.
    const TResultGroup* ResultGroup() const { return resultGroup_; }
    void SetResultGroup(const TResultGroup* group) { Assign(resultGroup_, group); }

    // The binding's one observer: called after every change of what the control shows.
    void SetView(std::function<void()> view) { view_ = std::move(view); }

protected:
    void Changed() const {
        if (view_) view_();
    }
    // The rule of every setter: a value equal to the one held does nothing at all; another is
    // stored, then `stored` runs (what follows from it within the control), then the view is
    // told. True when the value changed, for the event a setter raises after that.
    template <class T, class U, class Stored>
    bool Assign(T& field, U&& value, Stored&& stored) {
        if (field == value) return false;
        field = std::forward<U>(value);
        stored();
        Changed();
        return true;
    }
    template <class T, class U>
    bool Assign(T& field, U&& value) {
        return Assign(field, std::forward<U>(value), [] {});
    }

    virtual void BoundsChanged() {}
    // After a change of width or height, once the view has been told.
    virtual void Resized() {}
    // After a font of the control's own was set.
    virtual void FontChanged() {}
    // After a new caption is stored, before the view is told.
    virtual void CaptionChanged() {}

private:
    void FocusCannotStay();

    friend class TWinControl;
    friend class TLabel;  // links itself to the controls it describes and tells them of its caption
    TWinControl* parent_ = nullptr;
    TRect bounds_;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    bool enabled_ = true;
    std::optional<TColor> color_;
    std::optional<TFont> font_;
    std::string caption_;
    std::string hint_;
    const TLabel* describedBy_ = nullptr;
    std::string describedPlace_;
    std::string accessibleName_;
    bool mainResult_ = false;
    const TResultGroup* resultGroup_ = nullptr;
    std::function<void()> view_;
};

// A control that holds other controls, in creation order, which is also their focus order.
class TWinControl : public TControl {
public:
    using TControl::TControl;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        child->parent_ = this;
        children_.push_back(std::move(child));
        return ref;
    }

    const std::vector<std::unique_ptr<TControl>>& Controls() const { return children_; }

    // The order a reader goes through the children in: a screen reader, and a layout that
    // flows them one after another (the page's narrow layout). The design adds the children in
    // an order of its own, which stays their focus order and how they stack; where that is not
    // the order they are seen in, the program names this one: each caption just before what it
    // describes, the octets of an address with the dots between them. The children named come
    // first, in the order given, the others after them as they were added; a control that is
    // not a child is left out.
    void SetReadingOrder(std::initializer_list<const TControl*> order) { readingOrder_ = order; }
    std::vector<TControl*> ReadingOrder() const;

    // The form the control is on (none while it is on no form).
    TForm* ParentForm();
    const TForm* ParentForm() const { return const_cast<TWinControl*>(this)->ParentForm(); }

    // The keyboard, as the bindings hand it over to the control that has the focus: a key
    // (what it does is the kind's own rule; krIgnored leaves it to the form, as Tab, Enter and
    // Escape, or to the window system, as Space on a button), and typed text. A kind takes its
    // keys whatever the modifiers, so that no window system's own meaning of them is left.
    virtual TKeyResult KeyDown(TKey, TShiftState) { return TKeyResult::krIgnored; }
    virtual void KeyPress(std::string_view) {}
    // A key as a window system reports it, with the text it types (empty for none): the
    // control's KeyDown first; a key it leaves that types text is typed into a control that
    // takes text; Tab and Shift+Tab left by the control move the focus in its form; Ctrl+A
    // selects nothing but an edit's text; Enter and Escape press the form's default and cancel
    // buttons (TForm::DialogKey); what the form leaves goes to the application
    // (TApplication::KeyStroke).
    TKeyResult KeyStroke(const TKeyStroke& stroke, std::string_view typed);
    virtual bool TakesText() const { return false; }
    // The edit that holds the text the control is taking now, for a binding's clipboard and
    // its text input: an edit's own, a grid's cell editor while it edits; none for the rest.
    virtual TCustomEdit* TextEditor() { return nullptr; }
    // The mouse wheel over the control, turned by delta eighths of a degree: 120 a notch, as
    // the window systems count a mouse's notch, positive away from the user. The control acts
    // once for each whole notch (WheelNotch) and keeps the rest for the next turn, so that a
    // touchpad's many small turns step as far as a mouse's notches. False for a control the
    // wheel does nothing to, which the window system may then scroll.
    // A turn counts at most kMostWheelNotches notches, more than any wheel turns between two
    // events, so that a device's wild report cannot keep the program stepping for minutes.
    virtual bool Wheel(int delta);
    static constexpr int kWheelNotch = 120;
    static constexpr int kMostWheelNotches = 64;
    // Whether Tab stops at the control, while it is shown and enabled.
    virtual bool TabStop() const { return false; }
    bool CanFocus() const { return TabStop() && Showing() && Enabled(); }
    // The focus came to the control, or left it for another control of its form.
    virtual void DoEnter(TFocusReason) {}
    virtual void DoExit() {}

    // A control whose value the program writes from another control's (a host octet that the
    // class copies from the network's) follows that control: a change the user makes to it
    // does not hold. The program says, when asked, which control it follows now; none for a
    // control of its own.
    void SetFollows(std::function<const TControl*()> followed) { followed_ = std::move(followed); }
    const TControl* Follows() const { return followed_ ? followed_() : nullptr; }

    // Lays out the aligned children within the client area: top, bottom, left, right, then
    // the client-aligned one takes what is left.
    void Realign();
    virtual TRect ClientRect() const { return {0, 0, Width(), Height()}; }

protected:
    void BoundsChanged() override { Realign(); }
    // A refused key: the window system's beep.
    void Beep();
    // Arrow keys on a control that has no use for them move the focus on, as Tab does.
    TKeyResult FocusByArrow(TKey key);
    // What a whole notch of the wheel does: 1 away from the user, -1 towards. Nothing, but
    // for the kinds the wheel turns (TakesWheel).
    virtual bool TakesWheel() const { return false; }
    virtual void WheelNotch(int) {}
    // The user's change to the control, which has the focus, left it as it was: the program
    // wrote its value back. When the control follows another, a screen reader is told so
    // (TPlatform::Announce), once: not again for the same field until the focus has come to it
    // anew or the reason is another.
    void ChangeDidNotHold();
    void ForgetExplanation() { explained_.clear(); }

private:
    std::vector<std::unique_ptr<TControl>> children_;
    int wheelRest_ = 0;  // a turn short of a notch
    std::function<const TControl*()> followed_;
    std::string explained_;  // what a screen reader was last told of a change that did not hold
    std::vector<const TControl*> readingOrder_;
};

}  // namespace controls
