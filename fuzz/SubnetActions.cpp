/*
 * Turns fuzz input into what a user does to the tabbed calculator. ApplySubnetAction reads an
 * action, then its arguments, and wraps the work in a lambda that runs through the application's
 * Dispatch only when Reachable accepts the target control. The arguments are read before that
 * test, so the input stays in step: the next action starts at the same place whether this one was
 * done or refused. CloseAboutBox dispatches without the test.
 */
#include "SubnetActions.h"

#include <string>

#include "TextEditing.h"
#include "subnet/About.h"
#include "subnet/Main.h"

using controls::TControl;
using controls::TSpinEdit;

namespace fuzz {

namespace {

TSpinEdit& SpinOf(TSubnetForm& f, int index) {
    TSpinEdit* spins[] = {f.IPSpinEdit1,   f.IPSpinEdit2,   f.IPSpinEdit3,   f.IPSpinEdit4,   f.SubnetBitsSpinEdit,
                          f.HostSpinEdit1, f.HostSpinEdit2, f.HostSpinEdit3, f.HostSpinEdit4, f.SelectASubnetSpinEdit};
    // Catches an enumerator added without its spin edit, but not two in the wrong order: the array
    // has to follow SubnetSpin, so that 4 (Bits) is SubnetBitsSpinEdit.
    static_assert(std::size(spins) == static_cast<std::size_t>(SubnetSpin::Count));
    return *spins[index];
}

TSpinEdit& ReadSpin(FuzzInput& in, TSubnetForm& f) { return SpinOf(f, in.Below(static_cast<int>(SubnetSpin::Count))); }

// What the user can get at: a control that shows and is enabled, on a window that no modal
// form of another covers.
bool Reachable(const TControl& control, const controls::TApplication& app) {
    if (!control.Showing() || !control.Enabled()) return false;
    const TControl* window = &control;
    while (window->Parent()) window = window->Parent();
    // A visible modal form shuts out every window but its own: while the about box is up, a spin
    // edit on the main form is refused and the box's OK button is accepted.
    for (const auto& form : app.Forms())
        if (form->Modal() && form->Visible() && form.get() != window) return false;
    return true;
}

}  // namespace

void ApplySubnetAction(FuzzInput& in, TSubnetForm& f) {
    controls::TApplication& app = f.Application();
    const auto to = [&app](const TControl& target, auto&& input) {
        if (Reachable(target, app)) app.Dispatch(input);
    };
    switch (static_cast<SubnetAction>(in.Below(static_cast<int>(SubnetAction::Count)))) {
    case SubnetAction::Type: {
        TSpinEdit& spin = ReadSpin(in, f);
        const std::size_t cursor = in.Byte();
        const auto key = static_cast<char>(in.Byte());
        // When Typed gives no text nothing is dispatched, so no handler runs.
        if (auto text = Typed(spin.Text(), cursor, key)) to(spin, [&] { spin.SetText(*text); });
        break;
    }
    case SubnetAction::Paste: {
        TSpinEdit& spin = ReadSpin(in, f);
        // Declarators are evaluated from left to right, so from takes the first byte; two reads
        // written as arguments of Pasted would have no fixed order.
        const std::size_t from = in.Byte(), until = in.Byte();
        const std::string text = Pasted(spin.Text(), from, until, in.Bytes());
        to(spin, [&] { spin.SetText(text); });
        break;
    }
    case SubnetAction::Cut: {
        TSpinEdit& spin = ReadSpin(in, f);
        const std::size_t from = in.Byte(), until = in.Byte();
        to(spin, [&] { spin.SetText(Pasted(spin.Text(), from, until, "")); });
        break;
    }
    case SubnetAction::Replace: {
        TSpinEdit& spin = ReadSpin(in, f);
        const std::string text = in.Bytes();
        to(spin, [&] { spin.SetText(text); });
        break;
    }
    case SubnetAction::Step: {
        TSpinEdit& spin = ReadSpin(in, f);
        const int direction = in.Below(2) ? 1 : -1;
        to(spin, [&] { spin.Step(direction); });
        break;
    }
    case SubnetAction::LeaveFocus: {
        TSpinEdit& spin = ReadSpin(in, f);
        to(spin, [&] { spin.FocusLost(); });
        break;
    }
    case SubnetAction::TurnPage: {
        const int page = in.Int(-1, 2);
        to(*f.TabbedNotebook1, [&] { f.TabbedNotebook1->SetPageIndex(page); });
        break;
    }
    case SubnetAction::StepPage: {
        const int direction = in.Below(2) ? 1 : -1;
        to(*f.TabbedNotebook1, [&] { f.TabbedNotebook1->StepPage(direction); });
        break;
    }
    case SubnetAction::ChooseSubnet: {
        // The number goes in as text, by the same SetText that the typing and pasting actions use.
        const std::string text = std::to_string(in.Int(-1, kMostSubnet));
        to(*f.SelectASubnetSpinEdit, [&] { f.SelectASubnetSpinEdit->SetText(text); });
        break;
    }
    // The later actions run inside this Click, so ApplySubnetAction is entered again before this
    // call returns.
    case SubnetAction::About: to(*f.AboutButton, [&] { f.AboutButton->Click(); }); break;
    case SubnetAction::CloseAbout: {
        const bool button = in.Below(2) == 0;
        if (button)
            to(*AboutBox->OKButton, [] { AboutBox->OKButton->Click(); });
        else
            to(*AboutBox, [] { AboutBox->Close(); });
        break;
    }
    case SubnetAction::Exit: to(*f.ExitButton, [&] { f.ExitButton->Click(); }); break;
    case SubnetAction::Resize: {
        const int width = in.Int(0, kMostClientSide), height = in.Int(0, kMostClientSide);
        to(f, [&] { f.SetClientSize(width, height); });
        break;
    }
    // The window system paints a window whatever covers it.
    case SubnetAction::Paint: app.Dispatch([&] { f.Paint(); }); break;
    case SubnetAction::Count: break;
    }
}

// Goes by the box's own application, as no main form is passed in.
void CloseAboutBox() {
    AboutBox->Application().Dispatch([] { AboutBox->OKButton->Click(); });
}

}  // namespace fuzz
