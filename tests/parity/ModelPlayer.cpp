// The model player: what each binding does with an event, done once more through the model's
// API, so that its trace is the reference the bindings are compared with.

#include <string>

#include "Player.h"
#include "Program.h"
#include "State.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Edit.h"
#include "controls/HeadlessPlatform.h"
#include "controls/RadioGroup.h"
#include "controls/ScrollBar.h"
#include "controls/SpinEdit.h"
#include "controls/TabbedNotebook.h"
#include "controls/Utf8.h"

namespace parity {

using namespace controls;

namespace {

class ModelSession {
public:
    ModelSession(const std::vector<Step>& steps, const Record& record) : steps_(steps), record_(record) {}

    void Run() {
        // A modal form plays the steps that follow until it is closed, as its own loop would.
        platform_.onModal = [this](TForm& form) {
            RecordStep();
            while (next_ < steps_.size() && form.Visible() && !app_.Terminated()) PlayNext(&form);
        };
        StartUp(app_);
        app_.Run();
        RecordStep();
        while (next_ < steps_.size()) PlayNext(nullptr);
    }

private:
    // The state after a step is taken once the step is done; a step that closes a modal form
    // is done when the input that opened the form has returned, in the caller.
    void PlayNext(const TForm* modal) {
        const Step& step = steps_[next_++];
        if (!app_.Terminated()) app_.Dispatch([&] { Act(step); });
        if (modal && !modal->Visible()) return;
        RecordStep();
    }

    void RecordStep() {
        if (recorded_ == next_ + 1) return;
        recorded_ = next_ + 1;
        // The window system paints after every change, and the slider lays out as it paints.
        for (const auto& form : app_.Forms()) form->Repaint();
        record_(State(app_));
    }

    void Act(const Step& step) {
        if (step.kind == StepKind::Key) return PressKey(step.key, "");
        if (step.kind == StepKind::Type) {
            for (const char c : step.text)
                if (!app_.Terminated()) PressKey(KeyOfChar(c), std::string(1, c));
            return;
        }
        // The mouse reaches only a shown, enabled control of the window in front.
        TForm& form = KeyForm(app_);
        auto* control = dynamic_cast<TWinControl*>(FindControl(form, step.control));
        if (!control || !control->Showing() || !control->Enabled()) return;
        if (step.kind == StepKind::Wheel) return void(control->Wheel(step.notches * TWinControl::kWheelNotch));
        Click(step, form, *control);
    }

    static void Click(const Step& step, TForm& form, TWinControl& control) {
        if (auto* bar = dynamic_cast<TScrollBar*>(&control)) {
            if (step.page && !TroughReachable(bar->Position(), bar->Min(), bar->Max(), step.direction)) return;
            form.FocusControl(*bar, TFocusReason::frMouse);
            return step.page ? bar->PageStep(step.direction) : bar->LineStep(step.direction);
        }
        form.FocusControl(control, TFocusReason::frMouse);
        switch (step.kind) {
        case StepKind::Spin: return dynamic_cast<TSpinEdit&>(control).Step(step.direction);
        case StepKind::Tab: return dynamic_cast<TTabbedNotebook&>(control).SetPageIndex(step.index);
        case StepKind::Item: return dynamic_cast<TRadioGroup&>(control).ClickItem(step.index);
        default: break;
        }
        if (auto* edit = dynamic_cast<TCustomEdit*>(&control)) {
            const int end = static_cast<int>(DecodeUtf8(edit->Text()).size());
            edit->Select(end, end);
        } else if (auto* button = dynamic_cast<TButton*>(&control)) {
            button->Click();
        } else if (auto* box = dynamic_cast<TCheckBox*>(&control)) {
            box->Click();
        }
    }

    // The key goes to the focused control; what it leaves is the binding's (the clipboard, Tab,
    // Space on a button or a check box), then the form's (Enter and Escape for its default and
    // cancel buttons); then its text.
    void PressKey(const TKeyStroke& key, const std::string& text) {
        TForm& form = KeyForm(app_);
        TWinControl* focus = form.ActiveControl();
        if (!focus) return;
        auto* edit = dynamic_cast<TCustomEdit*>(focus);
        switch (focus->KeyDown(key.Key, key.Shift)) {
        case TKeyResult::krHandled: return;
        case TKeyResult::krCopy:
            if (edit) clipboard_ = edit->SelText();
            return;
        case TKeyResult::krCut:
            if (!edit) return;
            clipboard_ = edit->SelText();
            edit->Cut();
            return;
        case TKeyResult::krPaste:
            if (edit) edit->Paste(clipboard_);
            return;
        case TKeyResult::krIgnored: break;
        }
        if (BindingKey(form, *focus, key)) return;
        if (form.DialogKey(key) != TKeyResult::krIgnored) return;
        if (!text.empty()) focus->KeyPress(text);
    }

    static bool BindingKey(TForm& form, TWinControl& focus, const TKeyStroke& key) {
        const bool plain = !key.Shift.Ctrl && !key.Shift.Alt;
        if (key.Key == TKey::vkTab && plain) {
            form.SelectNext(!key.Shift.Shift);
            return true;
        }
        auto* button = dynamic_cast<TButton*>(&focus);
        if (key.Key == TKey::vkSpace && plain) {
            if (button) button->Click();
            if (auto* box = dynamic_cast<TCheckBox*>(&focus)) box->Click();
            return button || dynamic_cast<TCheckBox*>(&focus);
        }
        return false;
    }

    const std::vector<Step>& steps_;
    const Record& record_;
    HeadlessPlatform platform_;
    TApplication app_{platform_};
    std::size_t next_ = 0;
    std::size_t recorded_ = 0;  // states recorded: the start's and one for each step
    std::string clipboard_;
};

}  // namespace

void PlayModel(const std::vector<Step>& steps, const Record& record) { ModelSession(steps, record).Run(); }

}  // namespace parity
