// The model player: what each binding does with an event, done once more through the model's
// API, so that its trace is the reference the bindings are compared with.

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Player.h"
#include "Program.h"
#include "State.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Edit.h"
#include "controls/HeadlessPlatform.h"
#include "controls/LinkFollower.h"
#include "controls/Menu.h"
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
    ModelSession(const std::vector<Step>& steps, const Record& record) : steps_(steps), record_(record) {
        // The fresh seed the harness gives the Qt player and the page as well.
        if (const char* seed = std::getenv("CONTROLS_TEST_SEED")) platform_.freshSeed = std::strtoull(seed, nullptr, 10);
    }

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
    // A link kept while a modal form showed applies once the input that closed it is done, at
    // the top, as the page settles it after each input.
    void PlayNext(const TForm* modal) {
        const Step& step = steps_[next_++];
        if (step.kind == StepKind::Link) Give(step.text);
        else if (!app_.Terminated()) app_.Dispatch([&] { Act(step); });
        if (modal && !modal->Visible()) return;
        if (!modal) links_.Settle();
        RecordStep();
    }

    // A link the address holds already is no change of the address.
    void Give(const std::string& link) {
        if (!app_.Terminated() && link != ProgramLink()) links_.Follow(link);
    }

    // Tab until the control has the focus, in the window where the keys go.
    void TabTo(const std::string& name) {
        for (int i = 0; i < kTabToPresses && !app_.Terminated(); ++i) {
            const TWinControl* focus = KeyForm(app_).ActiveControl();
            if (focus && focus->Name() == name) return;
            PressKey({TKey::vkTab, {}}, "");
        }
    }

    // A press while a bar has the keyboard, outside it: the bar's to take (TMainMenu::PressOutside).
    bool PressTakenByMenu() {
        bool taken = false;
        for (const auto& form : app_.Forms())
            if (TMainMenu* menu = form->Menu(); menu && menu->PressOutside()) taken = true;
        return taken;
    }

    TForm* FindForm(const std::string& name) const {
        for (const auto& form : app_.Forms())
            if (form->Name() == name) return form.get();
        return nullptr;
    }

    // The window a pointer can reach: shown, not behind a modal one, and the main window or the
    // one in front, as another may cover the rest (Step.h); pressing in it turns to it.
    TForm* PointAt(TForm* form) {
        if (!form || !form->Showing()) return nullptr;
        if (const TForm* modal = app_.ModalForm(); modal && modal != form) return nullptr;
        if (form != app_.MainForm() && form != app_.ActiveForm()) return nullptr;
        app_.Activate(form);
        return form;
    }

    void RecordStep() {
        if (recorded_ == next_ + 1) return;
        recorded_ = next_ + 1;
        // The window system paints after every change, and the slider lays out as it paints.
        for (const auto& form : app_.Forms()) form->Repaint();
        record_(State(app_));
    }

    void Act(const Step& step) {
        if (step.kind == StepKind::Key) return PressKey(step.key, TextOfKey(step.key));
        if (step.kind == StepKind::TabTo) return TabTo(step.control);
        if (step.kind == StepKind::Type) {
            for (const char c : step.text)
                if (!app_.Terminated()) PressKey(KeyOfChar(c), std::string(1, c));
            return;
        }
        if (step.kind == StepKind::Paste) {
            // The text on the clipboard, then the key that pastes it.
            clipboard_ = step.text;
            return PressKey({TKey::vkV, {.Ctrl = true}}, "");
        }
        if (step.kind == StepKind::Close) {
            TForm* form = FindForm(step.control);
            if (form && form->Showing() && PressTakenByMenu()) return;
            if ((form = PointAt(form))) form->Close();
            return;
        }
        if (step.kind == StepKind::Menu) return ChooseFromMenu(step);
        // The mouse reaches only a shown, enabled control of the window in front, or of the
        // window named, which it turns to.
        TForm* form = step.form.empty() ? &KeyForm(app_) : FindForm(step.form);
        auto* control = form ? dynamic_cast<TWinControl*>(FindControl(*form, step.control)) : nullptr;
        if (!control || !control->Showing() || !control->Enabled() || !Pressable(step, *control)) return;
        if (step.kind != StepKind::Wheel && PressTakenByMenu()) return;
        // The wheel turns to no window; a press does.
        if (!step.form.empty() && step.kind != StepKind::Wheel && !PointAt(form)) return;
        if (step.kind == StepKind::Wheel) return void(control->Wheel(step.notches * TWinControl::kWheelNotch));
        if (step.kind == StepKind::Drag || step.kind == StepKind::Hold) return Press(step, *form, *control);
        Click(step, *form, *control);
    }

    // Whether the pointer has a place to press for the step (Step.h): a field only while its
    // text surely fits, a bar's trough only with room beside the thumb, a thumb only on a bar
    // with a range, a spin edit's buttons.
    static bool Pressable(const Step& step, const TWinControl& control) {
        if (const auto* edit = dynamic_cast<const TCustomEdit*>(&control); edit && step.kind == StepKind::Click)
            return FieldClickable(DecodeUtf8(edit->Text()).size(), edit->Width());
        const auto* bar = dynamic_cast<const TScrollBar*>(&control);
        if (step.kind == StepKind::Drag) return bar && bar->Max() > bar->Min();
        if (step.kind == StepKind::Hold && step.spinButton) return dynamic_cast<const TSpinEdit*>(&control);
        if (step.kind == StepKind::Hold && !bar) return false;
        if (!bar || !step.page) return true;
        if (step.kind == StepKind::Hold)
            return TroughHoldReachable(bar->Position(), bar->Min(), bar->Max(), bar->LargeChange(), step.direction,
                                       step.repeats);
        return step.kind != StepKind::Bar || TroughReachable(bar->Position(), bar->Min(), bar->Max(), step.direction);
    }

    void ChooseFromMenu(const Step& step) {
        for (const auto& form : app_.Forms()) {
            TMainMenu* menu = form->Menu();
            if (!menu) continue;
            const auto& titles = menu->Items().Items();
            for (std::size_t m = 0; m < titles.size(); ++m) {
                if (titles[m]->Name() != step.control) continue;
                if (!PointAt(form.get())) return;
                // The pointer moves onto the title, which opens it if another menu is open, and
                // presses it; then onto the item and clicks it, or presses the title again.
                const int title = static_cast<int>(m);
                menu->PointTitle(title);
                menu->PressTitle(title);
                if (step.item.empty()) return menu->PressTitle(title);
                const auto& items = titles[m]->Items();
                for (std::size_t i = 0; i < items.size(); ++i) {
                    if (items[i]->Name() != step.item) continue;
                    if (!menu->Open() || menu->Current() != title) return;
                    menu->PointItem(title, static_cast<int>(i));
                    return menu->ClickItem(title, static_cast<int>(i));
                }
                return;
            }
        }
    }

    // A thumb dragged, a button or a bar's part held down: the press's step and the repeat's.
    static void Press(const Step& step, TForm& form, TWinControl& control) {
        form.FocusControl(control, TFocusReason::frMouse);
        if (auto* bar = dynamic_cast<TScrollBar*>(&control)) {
            if (step.kind == StepKind::Drag) return bar->Track(step.position);
            for (int i = 0; i <= step.repeats && bar->Enabled(); ++i)
                step.page ? bar->PageStep(step.direction) : bar->LineStep(step.direction);
            return;
        }
        auto& spin = dynamic_cast<TSpinEdit&>(control);
        for (int i = 0; i <= step.repeats; ++i) spin.Step(step.direction);
    }

    static void Click(const Step& step, TForm& form, TWinControl& control) {
        if (auto* bar = dynamic_cast<TScrollBar*>(&control)) {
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

    // The text a keyboard sends with a key: a blank with Space, none with Ctrl or Alt held or
    // with a key that writes nothing.
    static std::string TextOfKey(const TKeyStroke& key) {
        return key.Key == TKey::vkSpace && !key.Shift.Ctrl && !key.Shift.Alt ? " " : "";
    }

    // The key goes to the focused control of the window where the keys go, as every binding
    // hands it over; the clipboard's part of it is the binding's.
    void PressKey(const TKeyStroke& key, const std::string& text) {
        TWinControl* focus = KeyForm(app_).ActiveControl();
        if (!focus) return;
        auto* edit = dynamic_cast<TCustomEdit*>(focus);
        switch (focus->KeyStroke(key, text)) {
        case TKeyResult::krCopy:
            if (edit && edit->SelLength() > 0) clipboard_ = edit->SelText();
            return;
        case TKeyResult::krCut:
            if (!edit) return;
            if (std::string cut = edit->Cut(); !cut.empty()) clipboard_ = std::move(cut);
            return;
        case TKeyResult::krPaste:
            if (edit) edit->Paste(clipboard_);
            return;
        default: return;
        }
    }

    const std::vector<Step>& steps_;
    const Record& record_;
    HeadlessPlatform platform_;
    TApplication app_{platform_};
    TLinkFollower links_{app_, ApplyProgramLink};
    std::size_t next_ = 0;
    std::size_t recorded_ = 0;  // states recorded: the start's and one for each step
    std::string clipboard_;
};

}  // namespace

void PlayModel(const std::vector<Step>& steps, const Record& record) { ModelSession(steps, record).Run(); }

}  // namespace parity
