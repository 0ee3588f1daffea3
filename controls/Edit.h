#pragma once
// An edit box: a text, the selection in it, and an optional change handler. What the user's
// keys, typing, pasting and cutting do to the text and the selection is decided here, for every
// binding alike; a binding only hands them over and shows the text and the selection.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "Control.h"

namespace controls {

// The keys an on-screen keyboard offers for typing into a field: all of them, the digits, or the
// digits and the decimal separator.
enum class TInputKind { ikText, ikNumber, ikDecimal };

// What a deletion takes when nothing is selected: the character, the word or the line before or
// after the caret, the whole line, or nothing (only a selection). An edit holds one line.
enum class TDeletion { dlCharBackward, dlCharForward, dlWordBackward, dlWordForward, dlLineBackward, dlLineForward,
                       dlLine, dlSelection };

class TCustomEdit : public TWinControl {
public:
    // Edits show their text on the window colour, not their parent's.
    explicit TCustomEdit(std::string name) : TWinControl(std::move(name)) { SetColor(clWindow); }

    const std::string& Text() const { return text_; }
    // Counts the changes of the text, so that a view told of a change can tell a moved
    // selection from a new text without comparing the text.
    unsigned long long TextVersion() const { return textVersion_; }
    // Writing the text it already has does nothing at all; any other text is stored, the caret
    // goes to where a written text leaves it (CaretAfterWrite), and the change handler runs at
    // once, nested inside this call.
    void SetText(std::string text);

    // The selection runs from its anchor, where it was begun, to the caret, which Shift with a
    // movement key carries on; both count characters (code points) from the start, and an
    // empty selection is the caret alone. SelStart and SelLength are its start and length.
    int Anchor() const { return selection_.anchor; }
    int Caret() const { return selection_.caret; }
    int SelStart() const;
    int SelLength() const;
    std::string SelText() const;
    void Select(int anchor, int caret);  // both kept within the text; tells the view
    void SetSelStart(int start) { Select(start, start); }
    void SetSelLength(int length) { Select(SelStart(), SelStart() + length); }
    void SelectAll();
    // The text's length and places in UTF-16 units, as the window systems count them: a place
    // given in units inside a surrogate pair is the pair's start. Each costs the distance from
    // the nearest place the edit knows (its ends, the anchor, the caret), not the text's length.
    int Length() const { return length_; }
    int Utf16Length() const { return units_; }
    int Utf16Place(int index) const { return PlaceAt(index).unit; }
    int PlaceOfUtf16(int units) const { return PlaceAtUtf16(units).index; }

    // The user's input, each text through the field's rule (FieldText.h). Typed text goes in at
    // the selection, each character through the kind's rule (AcceptsChar): a refused one is
    // dropped with a beep, one the field does not take inserts nothing. A paste goes in as it
    // is but for what the field does not take, its line breaks among them.
    TKeyResult KeyDown(TKey key, TShiftState shift) override;
    void KeyPress(std::string_view text) override;
    virtual void Paste(std::string_view text);
    // The selection goes, or else what the deletion names: Backspace and Delete (with Ctrl, by
    // the word) and the deletions an on-screen keyboard, an input method or assistive
    // technology asks for.
    void Delete(TDeletion deletion);
    // The selection goes, and its text is returned for the binding to put on the clipboard.
    // With nothing selected, or in a read-only edit, nothing is returned and nothing changes.
    std::string Cut();
    // The pointer's main button pressed in the edit, before the binding puts the caret where
    // it lands: a read-only edit drops its selection first, so that a press inside it places
    // the caret rather than take hold of the selected text. With Shift the press extends the
    // selection, which stays.
    void PointerPress(TShiftState shift);
    // A whole new text with the caret in it, from a way of editing that the binding cannot
    // name (an input method's composition, assistive technology, a window system's own menu).
    void EditText(std::string_view text, int caret);
    // The focus coming by Tab, Shift+Tab or a tap selects the whole text (by a click, the binding
    // then reports where the caret went); coming in any way, it makes a change that does not
    // hold worth explaining again (ChangeDidNotHold).
    void DoEnter(TFocusReason reason) override;
    bool TabStop() const override { return true; }
    bool TakesText() const override { return true; }
    TCustomEdit* TextEditor() override { return this; }

    // Whether the user may change the text (a read-only edit may only be selected and copied).
    virtual bool Editable() const { return true; }

    // The keyboard a touch screen shows for the field: the digits for a field that takes no
    // letters, the whole keyboard for one that does, unless the program asks for another
    // (the decimal one for an octet of an address, whose "." goes on to the next octet).
    TInputKind InputKind() const {
        return inputKind_.value_or(AcceptsChar(U'a') ? TInputKind::ikText : TInputKind::ikNumber);
    }
    void SetInputKind(TInputKind kind) { Assign(inputKind_, std::optional(kind)); }

    TNotifyEvent OnChange;

protected:
    virtual bool AcceptsChar(char32_t) const { return true; }
    // Where a text the program writes leaves the caret: at its end, to type on.
    virtual int CaretAfterWrite(int length) const { return length; }
    // Up and Down: in a one-line edit they move the caret as Left and Right do.
    virtual TKeyResult VerticalKey(TKey key, TShiftState shift);
    // Runs a change the program makes for the user (a step); a change that leaves the text as
    // it was, at once or by the change handler, is explained (ChangeDidNotHold).
    void ExplainIfUnchanged(const std::function<void()>& change);
    // Around every change of the text: bytes [at, at + count) are about to be replaced, and
    // then bytes [at, at + count) are what replaced them. For what a kind of edit keeps of
    // its text, kept up to date in time proportional to the change.
    virtual void TextReplacing(std::size_t, std::size_t) {}
    virtual void TextReplaced(std::size_t, std::size_t) {}

private:
    struct Selection {
        int anchor = 0, caret = 0;
        bool operator==(const Selection&) const = default;
    };
    // A place in the text, counted in characters, in bytes and in UTF-16 units.
    struct Place {
        int index = 0;
        std::size_t byte = 0;
        int unit = 0;
    };
    // The text as it was before a change, for telling whether the change held; taken only
    // when a write replaces the changed text, from that text and what the change replaced.
    struct Before {
        bool watching = false, taken = false;
        std::size_t at = 0, inserted = 0;
        std::string removed, text;
    };
    Place PlaceAt(int index) const;
    Place PlaceAtUtf16(int units) const;
    Place Nearest(int Place::*by, int value) const;
    Place Step(Place place, bool forward) const;
    int WordBefore(int index) const;
    int WordAfter(int index) const;
    void Store(Place from, Place to, std::string_view with);
    void TakeBefore();
    void ReplaceSelection(std::string_view inserted);
    void Edited(int caret);
    void MoveCaret(TKey key, TShiftState shift);
    TKeyResult DeleteKey(TKey key, TShiftState shift);
    TKeyResult ShortcutKey(TKey key, TShiftState shift);

    std::string text_;
    int length_ = 0, units_ = 0;
    unsigned long long textVersion_ = 0;
    Selection selection_;
    Place anchorAt_, caretAt_;
    Before before_;
    std::optional<TInputKind> inputKind_;
};

// The edits of these programs are read-only outputs: the user can select and copy, not type.
class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { Assign(readOnly_, v); }
    bool Editable() const override { return !readOnly_; }

protected:
    // An output is read from its start.
    int CaretAfterWrite(int length) const override { return readOnly_ ? 0 : length; }

private:
    bool readOnly_ = false;
};

}  // namespace controls
