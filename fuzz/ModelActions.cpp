/*
 * Turns fuzz input into the events a window system would hand the model, and writes such input for
 * the seeds. ApplyModelAction reads an action's number and operands, picks a target from the lists
 * gathered at the start, and dispatches the event after testing, where it takes a user's hand,
 * that the user could get there. The session carries the clipboard, the last viewport result and
 * the link follower from one action to the next. The ModelScript methods write operands in the
 * order and width in which the matching case reads them, so both sides must change together.
 */
#include "ModelActions.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "KindOf.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Edit.h"
#include "controls/RadioGroup.h"
#include "controls/ScrollBar.h"
#include "controls/StringGrid.h"
#include "controls/SpinEdit.h"
#include "controls/TabbedNotebook.h"
#include "controls/Utf8.h"

namespace fuzz {

using namespace controls;

namespace {

// Walks depth first, a control before what it holds, and enters a control in each list whose kind
// it has. This order decides which control an index byte picks, so adding or moving controls in a
// program changes what stored inputs do.
void Collect(ModelTargets& t, TForm& form, const TWinControl& parent) {
    for (const auto& child : parent.Controls()) {
        const ControlKind kind = KindOf(*child);
        t.spoken.push_back(child.get());
        if (!kind.winControl) continue;
        auto* c = static_cast<TWinControl*>(child.get());
        t.controls.push_back(c);
        t.formOf.emplace(c, &form);
        if (kind.edit) t.edits.push_back(static_cast<TCustomEdit*>(c));
        if (kind.spin) t.spins.push_back(static_cast<TSpinEdit*>(c));
        if (kind.bar) t.bars.push_back(static_cast<TScrollBar*>(c));
        if (kind.radios) t.radios.push_back(static_cast<TRadioGroup*>(c));
        if (kind.notebook) t.notebooks.push_back(static_cast<TTabbedNotebook*>(c));
        if (kind.grid) t.grids.push_back(static_cast<TStringGrid*>(c));
        if (kind.button || kind.checkBox) t.clickables.push_back(c);
        Collect(t, form, *c);
    }
}

// One of the list, or none for an empty one.
template <class T>
T* Pick(FuzzInput& in, const std::vector<T*>& list) {
    // The byte is read before the list is looked at, so an empty list takes as much input as a
    // full one. With three entries, byte 7 picks entry 1; entries past the 256th cannot be picked.
    const int at = in.Below(256);
    return list.empty() ? nullptr : list[static_cast<std::size_t>(at) % list.size()];
}

// A window the window system lets the user work: shown, and no modal form of another covers it.
bool Workable(const TForm& form) {
    if (!form.Showing()) return false;
    const TForm* modal = form.Application().ModalForm();
    return !modal || modal == &form;
}

// What the user can get at: a control that shows and is enabled, itself and all it is in, on a
// workable window.
bool Reachable(const ModelTargets& t, const TWinControl& control) {
    for (const TControl* c = &control; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    const TForm* form = t.FormOf(control);
    return form && Workable(*form);
}

// The control that has the keyboard: the active window's focused control, or the window itself
// (whose menu bar takes keys) when none has the focus.
TWinControl* KeyboardFocus(const ModelTargets& t) {
    TForm* form = t.application.ActiveForm();
    if (!form || !Workable(*form)) return nullptr;
    TWinControl* focus = form->ActiveControl();
    // A focused control that has since been hidden or disabled gets no keys; they fall to its
    // window.
    return focus && Reachable(t, *focus) ? focus : form;
}

// The edit that takes the focused control's text: an edit's own, a grid's cell editor.
TCustomEdit* FocusedEdit(const ModelTargets& t) {
    TWinControl* focus = KeyboardFocus(t);
    return focus ? focus->TextEditor() : nullptr;
}

// The clipboard's part of the keys that the model leaves to the window system.
void Clipboard(TKeyResult result, TWinControl& control, std::string& clipboard) {
    TCustomEdit* edit = control.TextEditor();
    if (!edit) return;
    if (result == TKeyResult::krCopy) {
        // Copying without a selection leaves the clipboard as it was, and so does a cut that
        // yields nothing.
        if (edit->SelLength() > 0) clipboard = edit->SelText();
    } else if (result == TKeyResult::krCut) {
        if (std::string cut = edit->Cut(); !cut.empty()) clipboard = std::move(cut);
    } else if (result == TKeyResult::krPaste) {
        edit->Paste(clipboard);
    }
}

void KeyAction(FuzzInput& in, ModelSession& s) {
    const auto key = static_cast<TKey>(in.Below(kKeyCount));
    const unsigned modifiers = in.Byte();
    const std::string typed = in.Bytes();
    const TKeyStroke stroke{key,
                            {.Shift = (modifiers & kShift) != 0, .Ctrl = (modifiers & kCtrl) != 0,
                             .Alt = (modifiers & kAlt) != 0},
                            (modifiers & kRepeat) != 0};
    TWinControl* focus = KeyboardFocus(s.targets);
    if (!focus) return;
    // KeyStroke reports what it leaves to the window system, and Clipboard does that part within
    // the same dispatch, so the key and its cut or paste are one event.
    s.targets.application.Dispatch([&] { Clipboard(focus->KeyStroke(stroke, typed), *focus, s.clipboard); });
}

// Every position the thumb passes is an event of its own; a drag spans at most a long bar.
void Drag(TApplication& app, TScrollBar& bar, int to) {
    constexpr int kLongestDrag = 1024;
    // The start is read once, so handlers that move the bar do not bend the path. A drag from 3 to
    // 5 tracks 3, 4 and 5. The end is tested after the event, so a drag to the place where the bar
    // already stands still tracks once.
    const int from = bar.Position();
    to = std::clamp(to, from - kLongestDrag, from + kLongestDrag);
    const int step = from <= to ? 1 : -1;
    for (int p = from;; p += step) {
        app.Dispatch([&] { bar.Track(p); });
        if (p == to) break;
    }
}

void MenuAction(FuzzInput& in, ModelSession& s) {
    TForm* form = Pick(in, s.targets.menuForms);
    const auto act = static_cast<MenuAct>(in.Below(static_cast<int>(MenuAct::Count)));
    // Byte 0 gives -1 and byte 1 the first entry, so indexes outside the menu are tried too.
    // Declarators are initialised from left to right, which puts the title's byte before the
    // item's, as ModelScript::Menu writes them.
    const int menu = in.Below(256) - 1, item = in.Below(256) - 1;
    if (!form || !Workable(*form)) return;
    // The menu can be dereferenced because menuForms took in only forms that had one.
    TMainMenu& bar = *form->Menu();
    s.targets.application.Dispatch([&] {
        switch (act) {
        case MenuAct::PressTitle: bar.PressTitle(menu); break;
        case MenuAct::PointTitle: bar.PointTitle(menu); break;
        case MenuAct::PointItem: bar.PointItem(menu, item); break;
        case MenuAct::ClickItem: bar.ClickItem(menu, item); break;
        case MenuAct::OpenTitle: bar.OpenTitle(menu); break;
        case MenuAct::Leave: bar.Leave(); break;
        case MenuAct::PressOutside: bar.PressOutside(); break;
        // Below stays under Count, so this value does not occur here; it is listed to name each
        // enumerator.
        case MenuAct::Count: break;
        }
    });
}

// Number widens the 16-bit extremes to int's own, and the clamp brings them back: -32768 is read
// as INT_MIN and becomes -32767.
int Coordinate(FuzzInput& in) { return std::clamp(in.Number(), -32767, 32767); }
int Side(FuzzInput& in) { return std::clamp(in.Number(), 0, 32767); }

void WindowAction(FuzzInput& in, ModelSession& s) {
    // Pick gives null only for an empty list, so the cases can use the form directly in a program
    // that has at least one.
    TForm* form = Pick(in, s.targets.forms);
    TApplication& app = s.targets.application;
    switch (static_cast<WindowAct>(in.Below(static_cast<int>(WindowAct::Count)))) {
    // A window system reports places within its own 16-bit reach and no size below nothing.
    case WindowAct::PlacedAt: {
        const int left = Coordinate(in), top = Coordinate(in);
        // A place can be reported for a window behind a modal form, so showing is enough here,
        // whereas the user's own moves below need a workable window.
        if (form->Showing()) app.Dispatch([&] { form->PlacedAt(left, top); });
        break;
    }
    case WindowAct::MoveByUser: {
        const int left = Coordinate(in), top = Coordinate(in);
        if (Workable(*form)) app.Dispatch([&] { form->MoveByUser(left, top); });
        break;
    }
    case WindowAct::Press:
        if (Workable(*form)) app.Dispatch([&] { form->EndMove(); });
        break;
    // Desktop, NoDesktop and Deactivate concern the whole application. The picked form goes
    // unused, but its byte remains part of the format, since ModelScript::Window writes it for any
    // act.
    case WindowAct::Desktop: {
        const int left = Coordinate(in), top = Coordinate(in), width = Side(in), height = Side(in);
        app.Dispatch([&] { app.SetDesktop(TRect{left, top, width, height}); });
        break;
    }
    case WindowAct::NoDesktop: app.Dispatch([&] { app.SetDesktop(std::nullopt); }); break;
    case WindowAct::SizeByUser: {
        const int width = Side(in), height = Side(in);
        if (Workable(*form)) app.Dispatch([&] { form->SizeByUser(width, height); });
        break;
    }
    case WindowAct::Close:
        if (Workable(*form)) app.Dispatch([&] { form->Close(); });
        break;
    // The window system reports any window the user turns to; the model decides whether it may be.
    case WindowAct::Activate: app.Dispatch([&] { app.Activate(form); }); break;
    case WindowAct::Deactivate: app.Dispatch([&] { app.Activate(nullptr); }); break;
    // The window system paints a window whatever covers it.
    case WindowAct::Paint: app.Dispatch([&] { form->Repaint(); }); break;
    // The page asks at any size a browser's window can take, the window shown or not.
    case WindowAct::Viewport: {
        // No event is dispatched: the fitted place is computed from the form's present bounds and
        // stored with the values it came from, so that the check after the action can judge the
        // result against them.
        const int width = Side(in), height = Side(in);
        const TRect bounds = form->BoundsRect();
        const bool designed = form->Position() == TPosition::poDesigned;
        s.viewport = ModelSession::Viewport{bounds, designed, width, height,
                                            TForm::FitInViewport(bounds, designed, width, height)};
        break;
    }
    case WindowAct::Count: break;
    }
}

}  // namespace

// The lists are filled once and hold borrowed pointers, so controls created later are not picked,
// and the forms and controls listed must stay alive as long as the targets are used.
ModelTargets::ModelTargets(TApplication& app) : application(app) {
    for (const auto& form : app.Forms()) {
        forms.push_back(form.get());
        if (form->Menu()) menuForms.push_back(form.get());
        formOf.emplace(form.get(), form.get());
        Collect(*this, *form, *form);
    }
}

ModelSession::ModelSession(TApplication& application, void (*applyLink)(std::string_view))
    : targets(application), follower(application, applyLink) {}

// Applies one action. Its operands are read in full before any test that may drop it, so the bytes
// it takes depend on the input alone and not on the program's state. A new case must keep to this,
// or the same bytes would fall out of step with the actions after it.
void ApplyModelAction(FuzzInput& in, ModelSession& s) {
    TApplication& app = s.targets.application;
    const ModelTargets& t = s.targets;
    // Reach is tested at the moment of the call. In the cases that first give the focus, such as
    // Drop, the handlers run by that may hide or disable the control, and the second event is then
    // dropped. The closures refer to locals, which relies on Dispatch running them before it
    // returns.
    const auto dispatch = [&](TWinControl* target, auto&& input) {
        if (target && Reachable(t, *target)) app.Dispatch(input);
    };
    switch (static_cast<ModelAction>(in.Below(static_cast<int>(ModelAction::Count)))) {
    case ModelAction::Key: KeyAction(in, s); break;
    case ModelAction::Text: {
        const std::string text = in.Bytes();
        // KeyboardFocus has already tested reach, so this goes straight to Dispatch. When no
        // control has the focus, the text goes to the window itself.
        if (TWinControl* focus = KeyboardFocus(t)) app.Dispatch([&] { focus->KeyPress(text); });
        break;
    }
    case ModelAction::Paste: {
        // The clipboard is replaced even when no edit takes the paste, so a later paste key works
        // with this text.
        s.clipboard = in.Bytes();
        if (TCustomEdit* edit = FocusedEdit(t)) app.Dispatch([&] { edit->Paste(s.clipboard); });
        break;
    }
    // Both bindings refuse drops today; one that took them would give the field the focus, as
    // the pointer's press does, and paste there.
    case ModelAction::Drop: {
        TCustomEdit* edit = Pick(in, s.targets.edits);
        const std::string text = in.Bytes();
        if (!edit || !Reachable(t, *edit)) break;
        if (TForm* form = t.FormOf(*edit); form->ActiveControl() != edit)
            app.Dispatch([&] { form->FocusControl(*edit, TFocusReason::frMouse); });
        dispatch(edit, [&] { edit->Paste(text); });
        break;
    }
    case ModelAction::EditText: {
        const std::string text = in.Bytes();
        // The caret is handed on as read, so it may be negative, past the text's end or one of
        // int's extremes.
        const int caret = in.Number();
        if (TCustomEdit* edit = FocusedEdit(t)) app.Dispatch([&] { edit->EditText(text, caret); });
        break;
    }
    case ModelAction::Select: {
        TCustomEdit* edit = Pick(in, s.targets.edits);
        const int anchor = in.Number(), caret = in.Number();
        if (!edit || !Reachable(t, *edit)) break;
        if (TForm* form = t.FormOf(*edit); form->ActiveControl() != edit)
            app.Dispatch([&] { form->FocusControl(*edit, TFocusReason::frMouse); });
        // The two numbers count UTF-16 units, and PlaceOfUtf16 turns them into the places Select
        // takes. Nothing orders them, so the anchor may lie behind the caret.
        dispatch(edit, [&] { edit->Select(edit->PlaceOfUtf16(anchor), edit->PlaceOfUtf16(caret)); });
        break;
    }
    case ModelAction::Focus: {
        TWinControl* control = Pick(in, s.targets.controls);
        // Below leaves out its bound, hence the + 1 that lets frTouch itself be drawn. A reason
        // added after frTouch is not reached until this bound moves with it.
        const auto reason = static_cast<TFocusReason>(in.Below(static_cast<int>(TFocusReason::frTouch) + 1));
        // FormOf can be dereferenced in the closure because Reachable has found a form for the
        // control before it runs.
        if (control && control->CanFocus())
            dispatch(control, [&] { t.FormOf(*control)->FocusControl(*control, reason); });
        break;
    }
    case ModelAction::Wheel: {
        TWinControl* control = Pick(in, s.targets.controls);
        const int turn = in.Number();
        dispatch(control, [&] { control->Wheel(turn); });
        break;
    }
    case ModelAction::Step: {
        TSpinEdit* spin = Pick(in, s.targets.spins);
        // An odd byte steps up and an even one down; once the input has run out the step is down.
        const int direction = in.Below(2) ? 1 : -1;
        dispatch(spin, [&] { spin->Step(direction); });
        break;
    }
    case ModelAction::Bar: {
        TScrollBar* bar = Pick(in, s.targets.bars);
        const auto act = static_cast<BarAct>(in.Below(static_cast<int>(BarAct::Count)));
        // The position is read for acts that ignore it too, so a Bar action has the same length
        // whatever its act.
        const int position = in.Number();
        if (!bar || !Reachable(t, *bar)) break;
        switch (act) {
        case BarAct::LineBack: app.Dispatch([&] { bar->LineStep(-1); }); break;
        case BarAct::LineOn: app.Dispatch([&] { bar->LineStep(1); }); break;
        case BarAct::PageBack: app.Dispatch([&] { bar->PageStep(-1); }); break;
        case BarAct::PageOn: app.Dispatch([&] { bar->PageStep(1); }); break;
        case BarAct::Track: app.Dispatch([&] { bar->Track(position); }); break;
        // Drag dispatches its steps one by one, so it is not wrapped in a dispatch of its own.
        case BarAct::Drag: Drag(app, *bar, position); break;
        case BarAct::Press: app.Dispatch([&] { bar->Press(position); }); break;
        case BarAct::Touch:
            app.Dispatch([&] { bar->Touch(position, {.thumb = kFingerWidth, .arrows = kFingerWidth}, position, 0); });
            break;
        // Slide repeats the position in the second argument and SlideAcross in the third, with 0
        // in the other, so one number from the input drives both kinds of movement.
        case BarAct::Slide: app.Dispatch([&] { bar->MoveTo(position, position, 0); }); break;
        case BarAct::SlideAcross: app.Dispatch([&] { bar->MoveTo(position, 0, position); }); break;
        case BarAct::Repeat: app.Dispatch([&] { bar->Repeat(); }); break;
        case BarAct::Release: app.Dispatch([&] { bar->Release(); }); break;
        case BarAct::Cancel: app.Dispatch([&] { bar->Cancel(); }); break;
        case BarAct::Count: break;
        }
        break;
    }
    case ModelAction::Click: {
        TWinControl* control = Pick(in, s.targets.clickables);
        dispatch(control, [&] {
            // Collect puts only buttons and check boxes into clickables, so whatever is not a
            // button can be cast to a check box.
            if (KindOf(*control).button) static_cast<TButton*>(control)->Click();
            else static_cast<TCheckBox*>(control)->Click();
        });
        break;
    }
    case ModelAction::ClickItem: {
        TRadioGroup* group = Pick(in, s.targets.radios);
        // The range is -1 to 254, whatever number of items the group has, so items that do not
        // exist are asked for as well; the page of a Tab action is drawn the same way.
        const int item = in.Below(256) - 1;
        dispatch(group, [&] { group->ClickItem(item); });
        break;
    }
    case ModelAction::Tab: {
        TTabbedNotebook* notebook = Pick(in, s.targets.notebooks);
        const int page = in.Below(256) - 1;
        dispatch(notebook, [&] { notebook->SetPageIndex(page); });
        break;
    }
    case ModelAction::Menu: MenuAction(in, s); break;
    case ModelAction::Window: WindowAction(in, s); break;
    // A link comes from outside the windows, so no target is picked and no reach is tested.
    case ModelAction::Link: s.follower.Follow(in.Bytes()); break;
    case ModelAction::Utf16Text: {
        const std::string bytes = in.Bytes();
        std::u16string units;
        // Units are stored low byte first: 3D D8 gives D83D, half of a surrogate pair, so unpaired
        // halves can occur. Testing i + 1 drops an odd last byte and copes with an empty string.
        // The casts to unsigned char keep a byte from 80 up from spreading its sign over the whole
        // unit.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           static_cast<unsigned char>(bytes[i + 1]) << 8);
        const std::string text = Utf8FromUtf16(units);
        if (TWinControl* focus = KeyboardFocus(t)) app.Dispatch([&] { focus->KeyPress(text); });
        break;
    }
    case ModelAction::Delete: {
        // The + 1 includes dlSelection, which has to remain the last deletion for this bound to
        // cover them all.
        const auto deletion = static_cast<TDeletion>(in.Below(static_cast<int>(TDeletion::dlSelection) + 1));
        if (TCustomEdit* edit = FocusedEdit(t)) app.Dispatch([&] { edit->Delete(deletion); });
        break;
    }
    case ModelAction::Press: {
        TCustomEdit* edit = Pick(in, s.targets.edits);
        const TShiftState shift{.Shift = (in.Byte() & kShift) != 0};
        const int caret = in.Number();
        if (!edit || !Reachable(t, *edit)) break;
        if (TForm* form = t.FormOf(*edit); form->ActiveControl() != edit)
            app.Dispatch([&] { form->FocusControl(*edit, TFocusReason::frMouse); });
        dispatch(edit, [&] { edit->PointerPress(shift); });
        dispatch(edit, [&] {
            // With Shift the anchor stays and the selection stretches to the new place; without it
            // both ends move there and nothing is selected. For an anchor at 2 and a press at 5
            // that is Select(2, 5) or Select(5, 5). The anchor is read here, after PointerPress
            // has had its effect.
            const int place = edit->PlaceOfUtf16(caret);
            edit->Select(shift.Shift ? edit->Anchor() : place, place);
        });
        break;
    }
    case ModelAction::Cell: {
        TStringGrid* grid = Pick(in, s.targets.grids);
        const int col = in.Number(), row = in.Number();
        if (!grid || !Reachable(t, *grid)) break;
        // The focus moves before the cell is tested, so a press outside the cells still gives the
        // grid the focus, and the bounds are those left by the focus's handlers.
        if (TForm* form = t.FormOf(*grid); form->ActiveControl() != grid)
            app.Dispatch([&] { form->FocusControl(*grid, TFocusReason::frMouse); });
        // A binding hands over only cells it shows.
        if (col >= 0 && row >= 0 && col < grid->ColCount() && row < grid->RowCount())
            dispatch(grid, [&] { grid->CellPress(col, row); });
        break;
    }
    case ModelAction::Count: break;
    }
    // As the page does after every input: a link kept while a modal form showed applies now.
    s.follower.Settle();
}

// ---- The writer ----

template <class T>
ModelScript& ModelScript::Index(const std::vector<T*>& list, const void* item) {
    // Entries are compared by address alone, so the item must be passed as a pointer of the list's
    // own type. The position lies below the list's size, so the remainder Pick takes leaves it
    // unchanged, provided it fits in one byte.
    const auto at = std::find(list.begin(), list.end(), item);
    if (at == list.end()) throw std::invalid_argument("a seed names a control the program does not have");
    Below(static_cast<int>(at - list.begin()));
    return *this;
}

// The modifiers are the bits KeyAction takes apart: kShift, kCtrl, kAlt and kRepeat. The typed
// text follows even when empty, because the reader expects its length.
ModelScript& ModelScript::Key(TKey key, unsigned modifiers, std::string_view typed) {
    Op(ModelAction::Key).Below(static_cast<int>(key)).Byte(static_cast<std::uint8_t>(modifiers));
    return Text_(typed);
}

ModelScript& ModelScript::Drop(const TCustomEdit& edit, std::string_view text) {
    return Op(ModelAction::Drop).Index(targets_->edits, &edit).Text_(text);
}

// Number clamps the caret to -32767 .. 32766, so a seed cannot ask for int's extremes, which raw
// input bytes can.
ModelScript& ModelScript::EditText(std::string_view text, int caret) {
    Op(ModelAction::EditText).Text_(text).Number(caret);
    return *this;
}

ModelScript& ModelScript::Select(const TCustomEdit& edit, int anchor, int caret) {
    Op(ModelAction::Select).Index(targets_->edits, &edit).Number(anchor).Number(caret);
    return *this;
}

ModelScript& ModelScript::Focus(const TWinControl& control, TFocusReason reason) {
    Op(ModelAction::Focus).Index(targets_->controls, &control).Below(static_cast<int>(reason));
    return *this;
}

ModelScript& ModelScript::Wheel(const TWinControl& control, int turn) {
    Op(ModelAction::Wheel).Index(targets_->controls, &control).Number(turn);
    return *this;
}

ModelScript& ModelScript::Step(const TSpinEdit& spin, bool up) {
    Op(ModelAction::Step).Index(targets_->spins, &spin).Below(up ? 1 : 0);
    return *this;
}

ModelScript& ModelScript::Bar(const TScrollBar& bar, BarAct act, int position) {
    Op(ModelAction::Bar).Index(targets_->bars, &bar).Below(static_cast<int>(act)).Number(position);
    return *this;
}

ModelScript& ModelScript::Click(const TWinControl& control) {
    return Op(ModelAction::Click).Index(targets_->clickables, &control);
}

// The shift by one lets -1 travel as byte 0. The largest item that fits is 254; 255 would be
// written as 256, cut to 0 and read back as -1.
ModelScript& ModelScript::ClickItem(const TRadioGroup& group, int item) {
    Op(ModelAction::ClickItem).Index(targets_->radios, &group).Below(item + 1);
    return *this;
}

ModelScript& ModelScript::Cell(const TStringGrid& grid, int col, int row) {
    Op(ModelAction::Cell).Index(targets_->grids, &grid).Number(col).Number(row);
    return *this;
}

ModelScript& ModelScript::Tab(const TTabbedNotebook& notebook, int page) {
    Op(ModelAction::Tab).Index(targets_->notebooks, &notebook).Below(page + 1);
    return *this;
}

// Title and item are written for acts that use neither, such as Leave, because MenuAction reads
// both before it looks at the act.
ModelScript& ModelScript::Menu(const TForm& form, MenuAct act, int menu, int item) {
    Op(ModelAction::Menu).Index(targets_->menuForms, &form).Below(static_cast<int>(act)).Below(menu + 1).Below(item + 1);
    return *this;
}

// The numbers must match what WindowAction reads for the act: left, top, width and height for
// Desktop; two for PlacedAt, MoveByUser, SizeByUser and Viewport; none for the others. The count
// is not tested here, and with one too few the reader would take the next action's bytes as the
// operand.
ModelScript& ModelScript::Window(const TForm& form, WindowAct act, std::vector<int> numbers) {
    Op(ModelAction::Window).Index(targets_->forms, &form).Below(static_cast<int>(act));
    for (int n : numbers) Number(n);
    return *this;
}

// The reader takes at most 255 bytes of text, so 127 units are the most that come back whole.
ModelScript& ModelScript::Utf16Text(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return Op(ModelAction::Utf16Text).Text_(bytes);
}

ModelScript& ModelScript::Delete(TDeletion deletion) {
    Op(ModelAction::Delete).Below(static_cast<int>(deletion));
    return *this;
}

// Of the modifiers the reader looks at kShift alone.
ModelScript& ModelScript::Press(const TCustomEdit& edit, unsigned modifiers, int caret) {
    Op(ModelAction::Press).Index(targets_->edits, &edit).Byte(static_cast<std::uint8_t>(modifiers)).Number(caret);
    return *this;
}

// Strings together three actions to replace an edit's text: focus, Ctrl+A, then the new text.
// Empty text is entered as Backspace, since typing nothing would leave the old text in place.
ModelScript& ModelScript::Enter(const TCustomEdit& edit, std::string_view text) {
    Focus(edit, TFocusReason::frTouch).Key(TKey::vkA, kCtrl);
    return text.empty() ? Key(TKey::vkBack) : Text(text);
}

}  // namespace fuzz
