#pragma once
// What a user can do to a started program, as the fuzz input spells it: the events a binding
// hands the model (controls/README.md, "Event translation"), and nothing else. One byte for the
// action, then its arguments; a control is named by its place in one of the lists of
// ModelTargets. Text comes from the input raw, so it carries whatever bytes the input holds.
// Input that the user cannot reach (a hidden or disabled control, a window behind a modal one)
// is read all the same and refused, as the window system refuses it. ModelScript writes the
// same spelling, for the seed corpus.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "FuzzInput.h"
#include "controls/Application.h"
#include "controls/Form.h"
#include "controls/LinkFollower.h"

namespace controls {
enum class TDeletion;
class TCustomEdit;
class TSpinEdit;
class TScrollBar;
class TRadioGroup;
class TTabbedNotebook;
class TStringGrid;
}  // namespace controls

namespace fuzz {

enum class ModelAction : std::uint8_t {
    Key,        // key, modifiers (1 Shift, 2 Ctrl, 4 Alt, 8 a held key's repeat), typed bytes: to the focus
    Text,       // bytes: an input method's text, to the focus
    Paste,      // bytes: put on the clipboard and pasted into the focused edit
    Drop,       // edit, bytes: focused by the pointer, then pasted into
    EditText,   // bytes, caret: assistive technology's edit of the focused edit
    Select,     // edit, anchor, caret: the pointer's selection in UTF-16 units, the press focusing
                // the field first
    Focus,      // control, reason: a click or tap on it
    Wheel,      // control, turn
    Step,       // spin edit, 0 down / 1 up: its buttons
    Bar,        // bar, act (BarAct), position
    Click,      // button or check box
    ClickItem,  // radio group, item -1 .. count
    Tab,        // notebook, page -1 .. count
    Menu,       // menu bar, act (MenuAct), menu -1 .. count, item -1 .. count
    Window,     // form, act (WindowAct), its numbers
    Link,       // bytes: a link given to the running program
    Delete,     // deletion (TDeletion): what an input event names, in the focused edit
    Press,      // edit, modifiers (1 Shift), caret: the pointer's press in it, focusing it first, then
                // the caret put where it lands, in UTF-16 units (with Shift the selection stretched)
    Utf16Text,  // bytes, two a UTF-16 unit (low first): a window system's text, lone surrogates and
                // all, to the focus as the bindings convert it
    Cell,       // grid, column, row: the pointer's press on a cell, focusing the grid first
    Count
};

// A bar's steps and track as code makes them, then its presses as a binding hands them over, at
// the number as the place along the bar (a finger's on the screen too; a swipe across from there).
enum class BarAct : std::uint8_t {
    LineBack, LineOn, PageBack, PageOn, Track, Drag,
    Press, Touch, Slide, SlideAcross, Repeat, Release, Cancel, Count
};
// PressOutside: the pointer pressed anywhere but on the bar and its open menu.
enum class MenuAct : std::uint8_t { PressTitle, PointTitle, PointItem, ClickItem, OpenTitle, Leave, PressOutside, Count };
// Placed by the window system (left, top), size by the user (width, height), the close box,
// turned to by the window system, another program turned to, painted, dragged by its caption
// bar (left, top), the pointer pressed in it (ending a keyboard move), the desktop's work area
// for every window (left, top, width, height), or none (the window system places them), or the
// page's viewport (width, height), of which the model decides whether the window fits.
enum class WindowAct : std::uint8_t {
    PlacedAt,
    SizeByUser,
    Close,
    Activate,
    Deactivate,
    Paint,
    MoveByUser,
    Press,
    Desktop,
    NoDesktop,
    Viewport,
    Count
};

inline constexpr unsigned kShift = 1, kCtrl = 2, kAlt = 4, kRepeat = 8;

// The forms of a started program and their controls, depth first in creation order, by kind.
struct ModelTargets {
    explicit ModelTargets(controls::TApplication& application);

    controls::TApplication& application;
    std::vector<controls::TForm*> forms;
    std::vector<controls::TWinControl*> controls;  // every control of every form
    std::vector<controls::TControl*> spoken;       // those and the labels: what a screen reader is told of
    std::vector<controls::TCustomEdit*> edits;
    std::vector<controls::TSpinEdit*> spins;
    std::vector<controls::TScrollBar*> bars;
    std::vector<controls::TRadioGroup*> radios;
    std::vector<controls::TTabbedNotebook*> notebooks;
    std::vector<controls::TStringGrid*> grids;
    std::vector<controls::TWinControl*> clickables;  // buttons and check boxes
    std::vector<controls::TForm*> menuForms;         // the forms with a menu bar
    // The form of each control and each form's own: what ParentForm finds, kept, as the
    // controls stay where they were made.
    std::unordered_map<const controls::TControl*, controls::TForm*> formOf;

    controls::TForm* FormOf(const controls::TControl& control) const {
        const auto at = formOf.find(&control);
        return at == formOf.end() ? nullptr : at->second;
    }
};

// One run of input on a started program: its targets, the clipboard, and the link the program
// is given while it runs (waiting while a modal form shows, as the page's does).
struct ModelSession {
    ModelSession(controls::TApplication& application, void (*applyLink)(std::string_view));

    ModelTargets targets;
    controls::TLinkFollower follower;
    std::string clipboard;
    // The last viewport the page told of, with the window's bounds then and what the model made
    // of them, for the checks after the action.
    struct Viewport {
        controls::TRect bounds;
        bool designed = false;
        int width = 0, height = 0;
        controls::TForm::TViewportFit fit;
    };
    std::optional<Viewport> viewport;
};

// Decodes one action and hands it to the model through TApplication::Dispatch, as a binding does.
void ApplyModelAction(FuzzInput& input, ModelSession& session);

class ModelScript : public FuzzScript {
public:
    explicit ModelScript(const ModelTargets& targets) : targets_(&targets) {}

    ModelScript& Key(controls::TKey key, unsigned modifiers = 0, std::string_view typed = {});
    ModelScript& Text(std::string_view text) { return Op(ModelAction::Text).Text_(text); }
    ModelScript& Paste(std::string_view text) { return Op(ModelAction::Paste).Text_(text); }
    ModelScript& Drop(const controls::TCustomEdit& edit, std::string_view text);
    ModelScript& EditText(std::string_view text, int caret);
    ModelScript& Select(const controls::TCustomEdit& edit, int anchor, int caret);
    ModelScript& Focus(const controls::TWinControl& control, controls::TFocusReason reason);
    ModelScript& Wheel(const controls::TWinControl& control, int turn);
    ModelScript& Step(const controls::TSpinEdit& spin, bool up);
    ModelScript& Bar(const controls::TScrollBar& bar, BarAct act, int position = 0);
    ModelScript& Click(const controls::TWinControl& control);
    ModelScript& ClickItem(const controls::TRadioGroup& group, int item);
    ModelScript& Tab(const controls::TTabbedNotebook& notebook, int page);
    ModelScript& Cell(const controls::TStringGrid& grid, int col, int row);
    ModelScript& Menu(const controls::TForm& form, MenuAct act, int menu = 0, int item = 0);
    ModelScript& Window(const controls::TForm& form, WindowAct act, std::vector<int> numbers = {});
    ModelScript& Link(std::string_view text) { return Op(ModelAction::Link).Text_(text); }
    ModelScript& Utf16Text(std::u16string_view text);
    ModelScript& Delete(controls::TDeletion deletion);
    ModelScript& Press(const controls::TCustomEdit& edit, unsigned modifiers, int caret);

    // The user types text over a field: a tap that selects it, Ctrl+A, then the text typed (an
    // empty text deletes the selection).
    ModelScript& Enter(const controls::TCustomEdit& edit, std::string_view text);

private:
    ModelScript& Op(ModelAction action) {
        Below(static_cast<int>(action));
        return *this;
    }
    ModelScript& Text_(std::string_view text) {
        Bytes(text);
        return *this;
    }
    template <class T>
    ModelScript& Index(const std::vector<T*>& list, const void* item);

    const ModelTargets* targets_;
};

}  // namespace fuzz
