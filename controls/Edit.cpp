#include "Edit.h"

#include <algorithm>
#include <utility>

#include "FieldText.h"
#include "Utf8.h"

namespace controls {

namespace {

// The length of the character that a byte of valid UTF-8 starts.
std::size_t CharBytes(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Characters and UTF-16 units of valid UTF-8.
std::pair<int, int> Counted(std::string_view text) {
    int characters = 0, units = 0;
    for (const char c : text) {
        if (IsContinuation(c)) continue;
        ++characters;
        units += static_cast<unsigned char>(c) >= 0xF0 ? 2 : 1;
    }
    return {characters, units};
}

}  // namespace

void TCustomEdit::SetText(std::string text) {
    text = FieldText(text);
    if (text == text_) return;
    Store(Place{}, Place{length_, text_.size(), units_}, text);
    const Place caret = PlaceAt(CaretAfterWrite(length_));
    anchorAt_ = caretAt_ = caret;
    selection_ = {caret.index, caret.index};
    Changed();
    if (OnChange) OnChange(*this);
}

int TCustomEdit::SelStart() const { return std::min(selection_.anchor, selection_.caret); }

int TCustomEdit::SelLength() const { return std::abs(selection_.caret - selection_.anchor); }

std::string TCustomEdit::SelText() const {
    const Place& from = selection_.anchor < selection_.caret ? anchorAt_ : caretAt_;
    const Place& to = selection_.anchor < selection_.caret ? caretAt_ : anchorAt_;
    return text_.substr(from.byte, to.byte - from.byte);
}

void TCustomEdit::Select(int anchor, int caret) {
    const Place anchorAt = PlaceAt(anchor), caretAt = PlaceAt(caret);
    Assign(selection_, Selection{anchorAt.index, caretAt.index}, [&] {
        anchorAt_ = anchorAt;
        caretAt_ = caretAt;
    });
}

void TCustomEdit::SelectAll() { Select(0, Length()); }

// Places are found by walking from the nearest one known, so that moving the caret by a
// character, or to an end, costs as much in a long text as in a short one.
TCustomEdit::Place TCustomEdit::Nearest(int Place::*by, int value) const {
    const Place known[] = {Place{}, Place{length_, text_.size(), units_}, caretAt_, anchorAt_};
    const Place* best = &known[0];
    for (const Place& p : known)
        if (std::abs(p.*by - value) < std::abs(best->*by - value)) best = &p;
    return *best;
}

TCustomEdit::Place TCustomEdit::Step(Place p, bool forward) const {
    if (forward) {
        const std::size_t bytes = CharBytes(static_cast<unsigned char>(text_[p.byte]));
        return {p.index + 1, p.byte + bytes, p.unit + (bytes == 4 ? 2 : 1)};
    }
    std::size_t byte = p.byte - 1;
    while (byte > 0 && IsContinuation(text_[byte])) --byte;
    return {p.index - 1, byte, p.unit - (p.byte - byte == 4 ? 2 : 1)};
}

TCustomEdit::Place TCustomEdit::PlaceAt(int index) const {
    index = std::clamp(index, 0, length_);
    Place p = Nearest(&Place::index, index);
    while (p.index < index) p = Step(p, true);
    while (p.index > index) p = Step(p, false);
    return p;
}

TCustomEdit::Place TCustomEdit::PlaceAtUtf16(int units) const {
    units = std::clamp(units, 0, units_);
    Place p = Nearest(&Place::unit, units);
    while (p.unit > units) p = Step(p, false);
    for (Place next; p.index < length_ && (next = Step(p, true)).unit <= units;) p = next;
    return p;
}

// A word is a run of characters that are not blanks. Backwards: to the start of the word at or
// before i; forwards: past the word at i and the blanks after it. Blanks are single bytes, so
// the bytes before and after a place tell.
int TCustomEdit::WordBefore(int index) const {
    Place p = PlaceAt(index);
    while (p.index > 0 && text_[p.byte - 1] == ' ') p = Step(p, false);
    while (p.index > 0 && text_[p.byte - 1] != ' ') p = Step(p, false);
    return p.index;
}

int TCustomEdit::WordAfter(int index) const {
    Place p = PlaceAt(index);
    while (p.index < length_ && text_[p.byte] != ' ') p = Step(p, true);
    while (p.index < length_ && text_[p.byte] == ' ') p = Step(p, true);
    return p.index;
}

// Every change of the text goes through here: the bytes between the places are replaced, in
// time proportional to the change (and to the bytes after it, which move).
void TCustomEdit::Store(Place from, Place to, std::string_view with) {
    TakeBefore();
    TextReplacing(from.byte, to.byte - from.byte);
    const auto [characters, units] = Counted(with);
    text_.replace(from.byte, to.byte - from.byte, with);
    ++textVersion_;
    length_ += characters - (to.index - from.index);
    units_ += units - (to.unit - from.unit);
    // The selection's places after the change are gone; the change's start is still one.
    anchorAt_ = caretAt_ = from;
    selection_ = {from.index, from.index};
    TextReplaced(from.byte, with.size());
}

// The first write while a change is watched keeps the text as it was before that change.
void TCustomEdit::TakeBefore() {
    if (!before_.watching || before_.taken) return;
    before_.taken = true;
    before_.text = text_;
    before_.text.replace(before_.at, before_.inserted, before_.removed);
}

void TCustomEdit::ExplainIfUnchanged(const std::function<void()>& change) {
    Before outer = std::exchange(before_, Before{true});
    change();
    const bool held = before_.taken && text_ != before_.text;
    before_ = std::move(outer);
    if (!held) ChangeDidNotHold();
}

// The edit's own change: the selection is replaced, and the caret goes after what was put in.
// Should the change handler write another text, that write has put the caret where a written
// text leaves it.
void TCustomEdit::ReplaceSelection(std::string_view inserted) {
    const Place& from = selection_.anchor < selection_.caret ? anchorAt_ : caretAt_;
    const Place& to = selection_.anchor < selection_.caret ? caretAt_ : anchorAt_;
    const std::size_t at = from.byte;
    const int caret = from.index + Counted(inserted).first;
    if (text_.compare(at, to.byte - at, inserted) == 0) return Select(caret, caret);
    std::string removed = text_.substr(at, to.byte - at);
    Store(from, to, inserted);
    Before outer = std::exchange(before_, Before{true, false, at, inserted.size(), std::move(removed), {}});
    Edited(caret);
    before_ = std::move(outer);
}

// After the edit's own change, stored: the caret goes to `caret`, the view is told, the change
// handler runs, and a change the handler undid is explained.
void TCustomEdit::Edited(int caret) {
    const Place at = PlaceAt(caret);
    anchorAt_ = caretAt_ = at;
    selection_ = {at.index, at.index};
    Changed();
    if (OnChange) OnChange(*this);
    if (before_.taken && text_ == before_.text) ChangeDidNotHold();
}

void TCustomEdit::EditText(std::string_view text, int caret) {
    if (!Editable()) return;
    const std::string edited = FieldText(text, caret);
    if (edited == text_) return Select(caret, caret);
    std::string removed = text_;
    Store(Place{}, Place{length_, text_.size(), units_}, edited);
    Before outer = std::exchange(before_, Before{true, false, 0, text_.size(), std::move(removed), {}});
    Edited(caret);
    before_ = std::move(outer);
}

void TCustomEdit::KeyPress(std::string_view typed) {
    if (!Editable()) return;
    std::string kept;
    bool refused = false;
    for (const char32_t c : DecodeUtf8(typed)) {
        if (!AcceptsChar(c)) refused = true;
        else if (IsFieldCharacter(c)) AppendUtf8(kept, c);
    }
    if (refused) Beep();
    if (!kept.empty()) ReplaceSelection(kept);
}

void TCustomEdit::Paste(std::string_view pasted) {
    if (!Editable()) return;
    const std::string kept = FieldText(pasted);
    if (!kept.empty()) ReplaceSelection(kept);
}

std::string TCustomEdit::Cut() {
    if (!Editable() || SelLength() == 0) return {};
    std::string cut = SelText();
    ReplaceSelection({});
    return cut;
}

void TCustomEdit::Delete(TDeletion deletion) {
    if (!Editable()) return;
    if (SelLength() == 0) {
        const int caret = selection_.caret;
        const int end = Length();
        switch (deletion) {
        case TDeletion::dlCharBackward: Select(caret, caret - 1); break;
        case TDeletion::dlCharForward: Select(caret, caret + 1); break;
        case TDeletion::dlWordBackward: Select(caret, WordBefore(caret)); break;
        case TDeletion::dlWordForward: Select(caret, WordAfter(caret)); break;
        case TDeletion::dlLineBackward: Select(caret, 0); break;
        case TDeletion::dlLineForward: Select(caret, end); break;
        case TDeletion::dlLine: Select(0, end); break;
        case TDeletion::dlSelection: break;
        }
    }
    if (SelLength() > 0) ReplaceSelection({});
}

void TCustomEdit::PointerPress(TShiftState shift) {
    if (!Editable() && !shift.Shift) Select(selection_.caret, selection_.caret);
}

void TCustomEdit::DoEnter(TFocusReason reason) {
    ForgetExplanation();
    if (reason == TFocusReason::frTab || reason == TFocusReason::frBacktab || reason == TFocusReason::frTouch)
        SelectAll();
}

TKeyResult TCustomEdit::KeyDown(TKey key, TShiftState shift) {
    if (shift.Alt) return TKeyResult::krIgnored;
    switch (key) {
    case TKey::vkLeft:
    case TKey::vkRight:
    case TKey::vkHome:
    case TKey::vkEnd: MoveCaret(key, shift); return TKeyResult::krHandled;
    case TKey::vkUp:
    case TKey::vkDown: return VerticalKey(key, shift);
    case TKey::vkBack:
    case TKey::vkDelete: return DeleteKey(key, shift);
    case TKey::vkTab:
    case TKey::vkReturn:
    case TKey::vkEscape:
    case TKey::vkSpace:
    case TKey::vkF6: return TKeyResult::krIgnored;  // the window's and the program's, Ctrl or not
    default: return ShortcutKey(key, shift);
    }
}

TKeyResult TCustomEdit::VerticalKey(TKey key, TShiftState shift) {
    MoveCaret(key == TKey::vkUp ? TKey::vkLeft : TKey::vkRight, shift);
    return TKeyResult::krHandled;
}

// Left and Right go by a character, with Ctrl by a word; without Shift a selection collapses
// to its start or end first. Shift keeps the anchor and carries the caret on.
void TCustomEdit::MoveCaret(TKey key, TShiftState shift) {
    const int caret = selection_.caret;
    const bool forward = key == TKey::vkRight || key == TKey::vkEnd;
    int to = caret;
    if (key == TKey::vkHome) to = 0;
    else if (key == TKey::vkEnd) to = Length();
    else if (!shift.Shift && !shift.Ctrl && SelLength() > 0) to = forward ? SelStart() + SelLength() : SelStart();
    else if (shift.Ctrl) to = forward ? WordAfter(caret) : WordBefore(caret);
    else to = forward ? caret + 1 : caret - 1;
    Select(shift.Shift ? selection_.anchor : to, to);
}

// Backspace and Delete take the selection, or else the character (with Ctrl the word) before
// or after the caret. Shift+Delete cuts.
TKeyResult TCustomEdit::DeleteKey(TKey key, TShiftState shift) {
    if (key == TKey::vkDelete && shift.Shift && !shift.Ctrl) return Editable() ? TKeyResult::krCut : TKeyResult::krHandled;
    if (key == TKey::vkBack) Delete(shift.Ctrl ? TDeletion::dlWordBackward : TDeletion::dlCharBackward);
    else Delete(shift.Ctrl ? TDeletion::dlWordForward : TDeletion::dlCharForward);
    return TKeyResult::krHandled;
}

// The shortcuts of an edit. There is no undo, so its keys do nothing; any other key with Ctrl
// is no shortcut of an edit and does nothing either, rather than something a window system's
// own edit might do.
TKeyResult TCustomEdit::ShortcutKey(TKey key, TShiftState shift) {
    const bool ctrl = shift.Ctrl && !shift.Shift;
    if (ctrl && key == TKey::vkA) {
        SelectAll();
        return TKeyResult::krHandled;
    }
    if (ctrl && (key == TKey::vkC || key == TKey::vkInsert)) return TKeyResult::krCopy;
    if (ctrl && key == TKey::vkX) return Editable() ? TKeyResult::krCut : TKeyResult::krHandled;
    if ((ctrl && key == TKey::vkV) || (key == TKey::vkInsert && shift.Shift && !shift.Ctrl))
        return Editable() ? TKeyResult::krPaste : TKeyResult::krHandled;
    return shift.Ctrl ? TKeyResult::krHandled : TKeyResult::krIgnored;
}

}  // namespace controls
