#pragma once
// The application: its title, its forms (the first created is the main window), and the one
// place where input from the window system enters the model.

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Form.h"
#include "Keys.h"

namespace controls {

// What the window system does for the application. The Qt binding runs real loops;
// HeadlessPlatform lets tests stand in for the user.
class TPlatform {
public:
    virtual ~TPlatform() = default;
    virtual void Run() = 0;                        // handle events until Terminate
    virtual void Terminate() = 0;
    // Shows the form modally: the other windows take no input while it shows. A platform that
    // can wait (ModalWaits) returns when the form is hidden again; the page cannot block, so it
    // returns at once, and the form's modal state ends when it is hidden.
    virtual void RunModal(TForm& form) = 0;
    virtual bool ModalWaits() const { return true; }
    virtual void ShowError(const std::string& message) = 0;
    // Paints the form at once; a real window system paints through its own machinery, which
    // ends in TForm::Paint.
    virtual void Repaint(TForm& form) { form.Paint(); }
    // A refused key.
    virtual void Beep() {}
    // Tells a screen reader something at once, besides what the focused control reads: why a
    // key changed nothing (TWinControl::ChangeDidNotHold). A binding with no way to speak to
    // one leaves it.
    virtual void Announce(const std::string&) {}
    // The decimal separator of the user's locale, which a spin edit takes as typed.
    virtual char32_t DecimalSeparator() const { return U'.'; }
    // A seed no one chose, for what should differ from session to session (practice's series):
    // the system's random source. Tests that compare bindings fix it (controls/README.md says
    // how), so the same inputs give the same exercises there.
    virtual std::uint64_t FreshSeed() = 0;
};

class TApplication : public TObject {
public:
    explicit TApplication(TPlatform& platform) : TObject("Application"), platform_(platform) {}

    const std::string& Title() const { return title_; }
    void SetTitle(std::string t) { title_ = std::move(t); }

    // Stores the new form in its variable before its OnCreate runs, so everything OnCreate
    // raises reaches the form through that variable.
    template <class T>
    T& CreateForm(T*& variable) {
        auto form = std::make_unique<T>(*this);
        variable = form.get();
        forms_.push_back(std::move(form));
        variable->Created();
        return *variable;
    }
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    const std::vector<std::unique_ptr<TForm>>& Forms() const { return forms_; }

    // The shown form that takes the keyboard's input, if any: the one last shown or turned to
    // by a key, or that the window system reports the user turned to. Its view brings its
    // window to the front with the focus in it.
    TForm* ActiveForm() const;
    // The window system's report (none: another program has the keyboard), or the model's own
    // turn. Only a shown form can be turned to, and none but a modal form while it shows. The
    // form turned to comes to the front of the others (TForm::Front).
    void Activate(TForm* form);
    // Where the keyboard goes when the form that has it hides: to the form it was shown from if
    // that still shows, else to the one turned to last of those that show (the front one),
    // else to the main window if it shows; none when no form shows. Each keeps its own focus (TForm::ActiveControl).
    TForm* TurnAfter(const TForm& gone) const;
    // The modal form that shows, if any.
    TForm* ModalForm() const;
    // The desktop the windows stand on (a screen's work area, the page's desktop), as the
    // binding reports it whenever it changes; none where the window system places the windows
    // itself (the page's phone layout), and then no window is moved from the keyboard or kept
    // in reach. Every shown window the model has a place for is kept in reach of a new one.
    const std::optional<TRect>& Desktop() const { return desktop_; }
    void SetDesktop(std::optional<TRect> desktop);

    // A key that the focused control and its form leave, from a control of the given form:
    // F10 (Shift or not) gives the form's menu bar the keyboard (TMainMenu); Alt+F7 moves the
    // form from the keyboard (TForm::BeginMove); F6 and Ctrl+F6 turn to the next shown window
    // in the order the forms were created, with Shift to the previous, round the end, as
    // desktops turn between a program's windows. It is taken whenever another window shows: a
    // modal form then keeps the focus.
    TKeyResult KeyStroke(TForm& from, const TKeyStroke& stroke);

    // Shows the main window, then handles events until the program ends.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Every piece of user input enters here: an exception that escapes a handler is shown in a
    // message and the program goes on with the next event.
    template <class Input>
    void Dispatch(Input&& input) noexcept {
        try {
            input();
        } catch (const std::exception& e) {
            ReportError(e.what());
        } catch (...) {
            ReportError("Unknown error");
        }
    }

    TPlatform& Platform() const { return platform_; }

private:
    friend class TForm;
    // The form shows now, turned to from the form that had the keyboard before it.
    void Shown(TForm& form, TForm* from);
    // The form has been hidden; it had the keyboard until then if `wasActive`.
    void Hidden(TForm& form, bool wasActive);
    void ReportError(const std::string& message) noexcept;

    TPlatform& platform_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* activeForm_ = nullptr;
    int fronts_ = 0;  // the highest TForm::Front given
    std::map<const TForm*, TForm*> shownFrom_;
    std::optional<TRect> desktop_;
    bool terminated_ = false;
};

}  // namespace controls
