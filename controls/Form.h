#pragma once
// A window. Its bounds are the outer size; the controls live in the client area inside the
// frame and the title bar.

#include <algorithm>
#include <memory>
#include <optional>

#include "Control.h"
#include "Menu.h"
#include "Picture.h"

namespace controls {

class TApplication;

enum class TPosition { poDesigned, poDesktopCenter, poScreenCenter };
enum class TFormBorderStyle { bsSizeable, bsSingle, bsDialog };

struct TBorderIcons {
    bool SystemMenu = true;
    bool Minimize = true;
    bool Maximize = true;
};

class TForm : public TWinControl {
public:
    TForm(std::string name, TApplication& application);

    TApplication& Application() const { return application_; }

    // What the frame and the title bar take from the outer size.
    static constexpr int kFrameWidth = 4;
    static constexpr int kTitleHeight = 23;
    static constexpr int kMenuBarHeight = 20;  // taken only by a form with a menu
    int ClientWidth() const { return Width() - 2 * kFrameWidth; }
    int ClientHeight() const { return Height() - NonClientHeight(); }
    void SetClientSize(int width, int height) {
        SetBounds(Left(), Top(), width + 2 * kFrameWidth, height + NonClientHeight());
    }
    TRect ClientRect() const override { return {0, 0, ClientWidth(), ClientHeight()}; }
    // The user sizes a sizeable window, by its corner or the window system's frame: its outer
    // size, kept no smaller than its frame, a caption bar with room for the close box and a bit
    // of the caption, and its menu bar (a client area of 64 x 0).
    static constexpr int kMinClientWidth = 64;
    int MinWidth() const { return 2 * kFrameWidth + kMinClientWidth; }
    int MinHeight() const { return NonClientHeight(); }
    void SizeByUser(int width, int height) {
        SetBounds(Left(), Top(), std::max(width, MinWidth()), std::max(height, MinHeight()));
    }

    // Where a window of these bounds stands nearest to them with its caption bar in reach on
    // the desktop, to be taken and dragged back: all of the bar's height, and at least kReach
    // pixels of its width. On a desktop too small even for that, the bar's top stays on it.
    static constexpr int kReach = 40;
    static TRect InReach(const TRect& bounds, const TRect& desktop);

    // A screen the designed desktop may not fit (a page's viewport, width x height): whether a
    // window of these bounds fits it at its size with kViewportMargin round it, and if it does,
    // how far the desktop is shifted (left and up only) to keep the window, at its designed
    // place, kViewportMargin inside the screen. Where it does not fit, the binding lays the
    // windows out otherwise (the page's phone layout) and shifts nothing.
    static constexpr int kViewportMargin = 8;
    struct TViewportFit {
        bool Fits = true;
        int ShiftX = 0, ShiftY = 0;
        bool operator==(const TViewportFit&) const = default;
    };
    static TViewportFit FitInViewport(const TRect& bounds, bool designed, int width, int height);
    // The user moves the window by its caption bar or from the keyboard: it goes as near to
    // the place as keeps it in reach on the application's desktop, if one is known, and shows
    // there again after being hidden.
    void MoveByUser(int left, int top);
    // The window system stood the window there by its own rules (a centred window, a window
    // manager's move): taken as it is.
    void PlacedAt(int left, int top);
    // Whether the model knows where the window stands: a designed one always, a centred one
    // once it has been moved or its place reported, until it hides (shown again, it is centred
    // again).
    bool Placed() const { return placed_ || position_ == TPosition::poDesigned; }

    // The move from the keyboard (Alt+F7, TApplication::KeyStroke), on a desktop the user
    // places windows on: while it lasts every key is the move's, none a control's. The arrows
    // move the window kMoveStep pixels, kept in reach, Enter leaves it there and Escape puts it
    // back where it was; a press of the pointer anywhere, or the keyboard going to another
    // window or program, leaves it where it stands (EndMove).
    static constexpr int kMoveStep = 10;
    bool Moving() const { return moveFrom_.has_value(); }
    bool BeginMove();
    TKeyResult MoveKey(const TKeyStroke& stroke);
    void EndMove();

    // The border is read once, when the window is made, and the position each time it is
    // shown; until then they show nothing, so setting them tells the view nothing.
    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle s) { borderStyle_ = s; }
    const TBorderIcons& BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons) { borderIcons_ = icons; }
    const TPicture& Icon() const { return icon_; }
    void SetIcon(TPicture icon) { Assign(icon_, std::move(icon)); }

    // The form's menu bar, owned by the form; none until one is made.
    TMainMenu* Menu() const { return menu_.get(); }
    TMainMenu& CreateMenu(std::string name) {
        menu_ = std::make_unique<TMainMenu>(std::move(name));
        Changed();
        return *menu_;
    }

    // The control of this form that has the focus, or takes it when the form is shown. Set by
    // the design, it tells the view nothing; the focus moving within the form (FocusControl)
    // does. Each form keeps its own: turning to another window moves no focus within either.
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* c) { activeControl_ = c; }
    // The focus moves to the control: the one that had it is left (DoExit) before the new one
    // is entered (DoEnter). The control that has it already takes nothing.
    void FocusControl(TWinControl& control, TFocusReason reason);
    // Where Tab stops, in the order of the controls, depth first: what can take the focus.
    std::vector<TWinControl*> TabStops();
    // Tab and Shift+Tab: the next or previous stop after the active control, round the end.
    void SelectNext(bool forward);
    // The control that has the focus can no longer take it: the focus goes to the first stop
    // after it in the order of the controls, round the end, or to none when no stop is left.
    void FocusAfter(TWinControl& gone);

    // Showing runs OnShow, then makes the form visible; a form shown already is left as it is,
    // also behind another window, as the designs want it. Hiding runs nothing and ends a modal
    // showing; the form that had the keyboard gives it back (TApplication::TurnAfter).
    void Show();
    void Hide();
    // Returns when the form has been closed again, on a platform that can wait for it; the page
    // returns at once, so a handler that shows a form modally does so as its last step (a test
    // holds the programs to it).
    void ShowModal();
    bool Modal() const { return modal_; }
    // The form takes the keyboard's input (TApplication::ActiveForm); showing a form makes it so.
    bool Active() const;
    // Where the window stands in the stack of windows, for a binding that stacks them itself
    // (the page): the higher, the nearer the front. The form last turned to is at the front.
    int Front() const { return front_; }
    // Closing the main window ends the program; any other form is hidden.
    void Close();
    // Enter and Escape that the focused control left (TWinControl::KeyStroke): Enter presses the
    // form's default button, Escape its cancel button, as a click does, if that button is shown
    // and enabled. Any other key, or one with Ctrl or Alt, is left.
    TKeyResult DialogKey(const TKeyStroke& stroke);

    // Runs OnCreate; the application calls it once the form is built and stored.
    virtual void Created() {
        if (OnCreate) OnCreate(*this);
    }

    // The client area is being painted: the platform calls this, headless tests stand in for it.
    void Paint() {
        if (OnPaint) OnPaint(*this);
    }
    // Paints the whole form before returning, which runs OnPaint; a hidden form paints nothing.
    void Repaint();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    // The focus moved within the form (FocusControl), once the control it came to has entered.
    TNotifyEvent OnActiveControlChange;
    // Runs for every new width or height, nested inside the call that set it.
    TNotifyEvent OnResize;
    TNotifyEvent OnPaint;

protected:
    void Resized() override {
        if (OnResize) OnResize(*this);
    }

private:
    friend class TApplication;
    // The application turned to or from this form: its view shows it.
    void ActiveChanged() {
        EndMove();
        Changed();
    }
    // The application's desktop is new, or the window shows again on it.
    void KeepInReach();

    int NonClientHeight() const { return kTitleHeight + kFrameWidth + (menu_ ? kMenuBarHeight : 0); }

    TApplication& application_;
    TPosition position_ = TPosition::poDesigned;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TBorderIcons borderIcons_;
    TPicture icon_;
    std::unique_ptr<TMainMenu> menu_;
    TWinControl* activeControl_ = nullptr;
    bool modal_ = false;
    bool placed_ = false;            // a centred window's place known
    int front_ = 0;
    std::optional<TRect> moveFrom_;  // where the keyboard's move started
};

}  // namespace controls
