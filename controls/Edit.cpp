#include "Edit.h"

#include <algorithm>

#include "Utf8.h"

namespace controls {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// A word is a run of characters that are not blanks. Backwards: to the start of the word at or
// before i; forwards: past the word at i and the blanks after it.
int WordBefore(const std::u32string& text, int i) {
    while (i > 0 && IsSpace(text[static_cast<std::size_t>(i - 1)])) --i;
    while (i > 0 && !IsSpace(text[static_cast<std::size_t>(i - 1)])) --i;
    return i;
}

int WordAfter(const std::u32string& text, int i) {
    const int end = static_cast<int>(text.size());
    while (i < end && !IsSpace(text[static_cast<std::size_t>(i)])) ++i;
    while (i < end && IsSpace(text[static_cast<std::size_t>(i)])) ++i;
    return i;
}

bool IsControlChar(char32_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace

void TCustomEdit::SetText(std::string text) {
    const int length = static_cast<int>(DecodeUtf8(text).size());
    const Selection caret{CaretAfterWrite(length), CaretAfterWrite(length)};
    if (Assign(text_, std::move(text), [&] { selection_ = caret; }) && OnChange) OnChange(*this);
}

int TCustomEdit::Length() const { return static_cast<int>(DecodeUtf8(text_).size()); }

int TCustomEdit::SelStart() const { return std::min(selection_.anchor, selection_.caret); }

int TCustomEdit::SelLength() const { return std::abs(selection_.caret - selection_.anchor); }

std::string TCustomEdit::SelText() const {
    const std::u32string text = DecodeUtf8(text_);
    return EncodeUtf8(std::u32string_view(text).substr(static_cast<std::size_t>(SelStart()),
                                                       static_cast<std::size_t>(SelLength())));
}

void TCustomEdit::Select(int anchor, int caret) {
    const int length = Length();
    Assign(selection_, Selection{std::clamp(anchor, 0, length), std::clamp(caret, 0, length)});
}

void TCustomEdit::SelectAll() { Select(0, Length()); }

// The edit's own change: the caret goes after what was put in. Should the change handler write
// another text, that write has put the caret where a written text leaves it.
void TCustomEdit::ReplaceSelection(std::u32string_view inserted) {
    const std::u32string text = DecodeUtf8(text_);
    const auto start = static_cast<std::size_t>(SelStart());
    const std::u32string edited =
        text.substr(0, start) + std::u32string(inserted) + text.substr(start + static_cast<std::size_t>(SelLength()));
    Edited(edited, static_cast<int>(start + inserted.size()));
}

void TCustomEdit::Edited(std::u32string edited, int caret) {
    caret = std::clamp(caret, 0, static_cast<int>(edited.size()));
    std::string before = text_;
    if (Assign(text_, EncodeUtf8(edited), [&] { selection_ = {caret, caret}; })) {
        if (OnChange) OnChange(*this);
        if (text_ == before) ChangeDidNotHold();
    } else {
        Select(caret, caret);
    }
}

void TCustomEdit::EditText(std::string_view text, int caret) {
    if (Editable()) Edited(DecodeUtf8(text), caret);
}

void TCustomEdit::KeyPress(std::string_view typed) {
    if (!Editable()) return;
    std::u32string kept;
    bool refused = false;
    for (const char32_t c : DecodeUtf8(typed)) {
        if (!AcceptsChar(c)) refused = true;
        else if (!IsControlChar(c)) kept += c;
    }
    if (refused) Beep();
    if (!kept.empty()) ReplaceSelection(kept);
}

void TCustomEdit::Paste(std::string_view pasted) {
    if (!Editable()) return;
    std::u32string kept = DecodeUtf8(pasted);
    std::erase_if(kept, [](char32_t c) { return c == U'\r' || c == U'\n'; });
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
        const std::u32string text = DecodeUtf8(text_);
        const int caret = selection_.caret;
        const int end = static_cast<int>(text.size());
        switch (deletion) {
        case TDeletion::dlCharBackward: Select(caret, caret - 1); break;
        case TDeletion::dlCharForward: Select(caret, caret + 1); break;
        case TDeletion::dlWordBackward: Select(caret, WordBefore(text, caret)); break;
        case TDeletion::dlWordForward: Select(caret, WordAfter(text, caret)); break;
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
    const std::u32string text = DecodeUtf8(text_);
    const int caret = selection_.caret;
    const bool forward = key == TKey::vkRight || key == TKey::vkEnd;
    int to = caret;
    if (key == TKey::vkHome) to = 0;
    else if (key == TKey::vkEnd) to = static_cast<int>(text.size());
    else if (!shift.Shift && !shift.Ctrl && SelLength() > 0) to = forward ? SelStart() + SelLength() : SelStart();
    else if (shift.Ctrl) to = forward ? WordAfter(text, caret) : WordBefore(text, caret);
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
