/*
 * Checks the state of a running program's controls and reports each rule to a Checker. ScanText is
 * the base: it decodes a string once and returns its validity, line breaks, control characters and
 * code point count, which the other checks judge texts, names and selections by. CheckModel
 * carries a ModelMemory from call to call, so that unchanged texts are not scanned again and a
 * focus that stays put is not named again. CheckSpoken keeps nothing between calls and walks whole
 * windows, while CheckViewport and CheckAnnounced empty what they are given, so each viewport or
 * announcement is judged once.
 */
#include "ModelInvariants.h"

#include <algorithm>
#include <cstddef>

#include "KindOf.h"
#include "controls/Edit.h"
#include "controls/SpinEdit.h"
#include "controls/Spoken.h"

namespace fuzz {

using namespace controls;

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the sequence a lead byte starts as the model decodes it (0: no lead byte).
std::size_t SequenceLength(unsigned char lead) {
    // The leading one bits give the length: 0xE2 is 1110 0010, so three bytes. A continuation byte
    // (0x80 to 0xBF) and 0xF8 upwards match no case and give 0.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

bool Enabled(const TControl& control) {
    // A control counts as enabled only if its whole chain of parents is, so one disabled container
    // rules out everything inside it.
    for (const TControl* c = &control; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

// What a reader calls a control with no name of its own: a button by its caption, a notebook by
// its shown page's tab.
const std::string& CalledBy(const TControl& control, const ControlKind& kind) {
    if (kind.notebook) {
        const auto& notebook = static_cast<const TTabbedNotebook&>(control);
        const int page = notebook.PageIndex();
        // With no page shown, or an index past the last page, the notebook falls back to its own
        // caption.
        if (page >= 0 && page < notebook.PageCount()) return notebook.Page(page).Caption();
    }
    return control.Caption();
}

void CheckSpokenName(const TControl& control, Checker& check) {
    const std::string name = control.AccessibleName();
    check.Expect(ScanText(name).valid, control.Name(), "'s spoken name is valid UTF-8");
    const ControlKind kind = KindOf(control);
    // The kind is tested before the cast because static_cast checks nothing, and the spoken list
    // also holds labels. An empty accessible name still passes if CalledBy finds something to say.
    if (kind.winControl && static_cast<const TWinControl&>(control).CanFocus())
        check.Expect(!name.empty() || !CalledBy(control, kind).empty(), control.Name(),
                     " takes the focus and has a name to be called by");
}

}  // namespace

TextScan ScanText(std::string_view text) {
    TextScan scan;
    for (std::size_t i = 0; i < text.size(); ++scan.codePoints) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        // The length is tested against the end first, so the loop below never reads past a
        // sequence that is cut short.
        bool whole = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) whole = IsContinuation(static_cast<unsigned char>(text[i + k]));
        if (!whole) {
            scan.valid = false;
            // Moves on by one byte only, so a good character right after a broken lead is still
            // decoded. The continue still runs the loop's increment, so the skipped byte adds one
            // code point.
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82
        // AC starts as 2 and takes six bits from each further byte, giving 0x20AC.
        char32_t c = length == 1 ? lead : static_cast<char32_t>(lead & (0x3F >> (length - 1)));
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to
        // 0, below 0x80, so it is invalid although its bytes are well formed.
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kShortest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) scan.valid = false;
        if (c == U'\n' || c == U'\r' || c == 0x85 || c == 0x2028 || c == 0x2029) scan.lineBreak = true;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) scan.control = true;
        i += length;
    }
    return scan;
}

void CheckModel(const ModelTargets& t, ModelMemory& memory, Checker& check) {
    // Slots are matched to edits by position, so one memory must stay with one set of targets. A
    // new slot's version is the largest value, which makes the first call scan the text.
    memory.edits.resize(t.edits.size());
    for (std::size_t i = 0; i < t.edits.size(); ++i) {
        const TCustomEdit* edit = t.edits[i];
        ModelMemory::Scanned& last = memory.edits[i];
        if (last.version != edit->TextVersion()) last = {edit->TextVersion(), ScanText(edit->Text())};
        const TextScan& scan = last.scan;
        check.Expect(scan.valid, edit->Name(), "'s text is valid UTF-8");
        check.Expect(!scan.lineBreak && !scan.control, edit->Name(),
                     "'s one line holds no line break or control character");
        // Both ends are counted in code points and may equal the count, which is the place after
        // the last character. Anchor and caret are not compared, as a selection may run backwards.
        const bool within = edit->Anchor() >= 0 && edit->Anchor() <= scan.codePoints && edit->Caret() >= 0 &&
                            edit->Caret() <= scan.codePoints;
        check.Expect(within, edit->Name(), "'s selection lies within its text");
    }
    const TApplication& app = t.application;
    memory.focus.resize(t.forms.size());
    for (std::size_t index = 0; index < t.forms.size(); ++index) {
        const TForm* form = t.forms[index];
        if (!form->Showing()) continue;
        check.Expect(ScanText(form->Caption()).valid, form->Name(), "'s title is valid UTF-8");
        const TWinControl* focus = form->ActiveControl();
        if (!focus) continue;
        // What a reader says as the focus arrives.
        if (memory.focus[index] != focus) CheckSpokenName(*focus, check);
        // Set only for a shown form with a focus, so a control that regains the focus after the
        // form had none is not named again.
        memory.focus[index] = focus;
        // FormOf gives null for a control outside the targets, which fails here too.
        check.Expect(t.FormOf(*focus) == form, form->Name(), "'s focus is on a control of its own");
        check.Expect(focus->CanFocus() && Enabled(*focus), form->Name(), "'s focus is on a control that can take it, ",
                     focus->Name());
    }
    if (const TForm* modal = app.ModalForm(); modal && app.ActiveForm())
        check.Expect(app.ActiveForm() == modal, "no window but the modal ", modal->Name(), " is active while it shows");
    for (const TSpinEdit* spin : t.spins) {
        // What a screen reader is told of the range, even while the range holds no value.
        const TSpokenRange range = SpokenRange(*spin);
        // A range that comes with a description must have its minimum at the spin edit's value;
        // without one, only the order of the bounds counts.
        check.Expect(range.min <= range.max && (range.description.empty() || range.min == spin->Value()),
                     spin->Name(), "'s range is told with its minimum not above its maximum");
        check.Expect(ScanText(range.description).valid, spin->Name(), "'s range is described in valid UTF-8");
        const TForm* form = t.FormOf(*spin);
        // The field being edited may hold a half-typed number, so text and value are compared only
        // once the form's focus is elsewhere.
        if (form && form->ActiveControl() == spin) continue;
        check.Expect(ParseInt32(spin->Text()) == spin->Value(), spin->Name(),
                     " without the focus shows the value the program reads");
    }
}

void CheckSpoken(const ModelTargets& t, Checker& check) {
    // A reader walks each container's children in its reading order: every child once.
    const auto readsEachOnce = [&](const TWinControl& container) {
        std::vector<TControl*> order = container.ReadingOrder();
        std::vector<TControl*> children;
        for (const auto& child : container.Controls()) children.push_back(child.get());
        // Sorting both lists of pointers leaves the order out of the comparison: a child missing,
        // listed twice or foreign to the container makes them differ.
        std::sort(order.begin(), order.end());
        std::sort(children.begin(), children.end());
        check.Expect(order == children, container.Name(), "'s reading order lists each of its controls once");
    };
    for (const TForm* form : t.forms) {
        if (!form->Showing()) continue;
        readsEachOnce(*form);
        // What the window's results are read out as: each line by a key of its own.
        std::vector<std::string> keys;
        for (const TResultLine& line : ResultLines(*form)) {
            check.Expect(!line.key.empty() && ScanText(line.key).valid && ScanText(line.line).valid, form->Name(),
                         "'s result lines have keys and are valid UTF-8");
            keys.push_back(line.key);
        }
        // Sorting brings equal keys side by side, where adjacent_find can see them.
        std::sort(keys.begin(), keys.end());
        check.Expect(std::adjacent_find(keys.begin(), keys.end()) == keys.end(), form->Name(),
                     "'s result lines each have a key of their own");
    }
    for (const TWinControl* control : t.controls)
        if (control->Showing()) readsEachOnce(*control);
    for (const TControl* control : t.spoken) {
        if (!control->Showing()) continue;
        CheckSpokenName(*control, check);
        const std::string own = OwnName(*control);
        check.Expect(ScanText(own).valid && (own.empty() || own != control->Caption()), control->Name(),
                     "'s own name is valid UTF-8 and not its caption");
        if (control->MainResult())
            check.Expect(ScanText(SpokenResult(*control).line).valid, control->Name(),
                         "'s result is read out in valid UTF-8");
    }
}

void CheckViewport(std::optional<ModelSession::Viewport>& viewport, Checker& check) {
    if (!viewport) return;
    const ModelSession::Viewport v = *viewport;
    // Taken before judging, so later calls return at once until another viewport is stored.
    viewport.reset();
    constexpr int m = TForm::kViewportMargin;
    // A window of no size counts as one unit wide and high. With a margin of 8, a viewport 800
    // wide has room for a width up to 784.
    const int w = std::max(1, v.bounds.Width), h = std::max(1, v.bounds.Height);
    const bool room = w <= v.width - 2 * m && h <= v.height - 2 * m;
    check.Expect(v.fit.Fits == room, "a window fits a viewport exactly when it has room with the margin");
    if (!v.fit.Fits || !v.designed) {
        check.Expect(v.fit.ShiftX == 0 && v.fit.ShiftY == 0, "only a designed window that fits is shifted");
        return;
    }
    // No further than it takes: a window shifted at all ends up against a margin.
    const auto along = [&](int start, int side, int size, int shift) {
        // With a margin of 8 and a size of 800, a window 300 wide at 600 must end at 792, so the
        // shift is -108. One that starts at 0, nearer than the margin, may not go below 0 and so
        // stays put.
        const int from = start + shift, to = from + side;
        return shift <= 0 && to <= size - m && from >= std::min(start, m) &&
               (shift == 0 || to == size - m || from == m);
    };
    check.Expect(along(v.bounds.Left, w, v.width, v.fit.ShiftX) && along(v.bounds.Top, h, v.height, v.fit.ShiftY),
                 "a designed window is shifted left and up into the viewport, the margin inside, no further");
}

void CheckAnnounced(std::vector<std::string>& announced, Checker& check) {
    for (const std::string& text : announced)
        check.Expect(!text.empty() && ScanText(text).valid, "an announcement is valid UTF-8 and says something");
    // Emptied so that the next call sees only what was announced since.
    announced.clear();
}

}  // namespace fuzz
