#pragma once
// A spin edit: a text read as a whole number, with a range that only the value setter and
// the loss of focus apply. Reading never clamps, so a typed value outside the range is used
// as typed until the focus leaves.

#include <optional>

#include "Edit.h"

namespace controls {

class TAddressGroup;

class TSpinEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;

    // The text as a signed 32-bit decimal number (leading blanks and one sign allowed);
    // MinValue for an empty text, a text that is not a whole number or does not fit 32 bits.
    int Value() const;
    // The same reading, if the text is a number; what Value reads, in time that does not grow
    // with the text.
    std::optional<int> Number() const;
    // Clamps (see Clamp), then writes the number in plain decimal as the text.
    void SetValue(int v);

    // Plain settings: they never touch the text and raise no handler; the view is told, for
    // what reports the range.
    int MinValue() const { return min_; }
    void SetMinValue(int v) { Assign(min_, v); }
    int MaxValue() const { return max_; }
    void SetMaxValue(int v) { Assign(max_, v); }
    int Increment() const { return increment_; }
    void SetIncrement(int v) { Assign(increment_, v); }

    // The range rule of the value setter, tests in this order: equal limits take v as it is;
    // below MinValue gives MinValue; above MaxValue gives MaxValue. With MinValue above
    // MaxValue every v below MinValue becomes MinValue and every other v MaxValue.
    int Clamp(int v) const;

    // User input, as the window binding hands it over.
    // A typed character: digits, signs, the system's decimal separator, control keys but Enter.
    static bool AcceptsChar(char32_t c, char32_t decimalSeparator);
    void Step(int direction);                 // up/down button or arrow key: Value ± Increment
    // When the focus leaves: a value out of range is clamped, and a text that does not read as
    // a number is replaced by the value it reads as, so that a field never keeps showing what
    // the program does not use.
    void FocusLost();
    // Up and Down step; the page keys move nothing, as the design names only the arrows and
    // the buttons; Enter is refused with a beep; the rest edits the text.
    TKeyResult KeyDown(TKey key, TShiftState shift) override;
    void DoExit() override { FocusLost(); }
    // The wheel takes the focus first, then steps a notch as an arrow key does.
    bool Wheel(int delta) override;
    // Typing and pasting go to the octet's address group first, if it has one.
    void KeyPress(std::string_view text) override;
    void Paste(std::string_view text) override;

    // Set by the group itself (TAddressGroup).
    void SetAddressGroup(TAddressGroup* group) { group_ = group; }

protected:
    bool AcceptsChar(char32_t c) const override;
    bool TakesWheel() const override { return true; }
    void WheelNotch(int direction) override { Step(direction); }
    TKeyResult VerticalKey(TKey key, TShiftState shift) override;
    void TextReplacing(std::size_t at, std::size_t count) override { Tally(at, count, -1); }
    void TextReplaced(std::size_t at, std::size_t count) override { Tally(at, count, +1); }

private:
    // What the text holds, for reading it as a number without reading it through: the bytes
    // of each kind, and the neighbours out of a number's order (a blank after a sign or a
    // digit, a sign after a sign or a digit). Bytes [at, at + count) and the pairs they are
    // part of are counted in (+1) or out (-1).
    void Tally(std::size_t at, std::size_t count, int sign);
    std::optional<int> ReadNumber() const;
    // The last reading and the text's version it was of: handlers read a field many times
    // between two changes of its text.
    mutable unsigned long long readOf_ = ~0ULL;
    mutable std::optional<int> read_;
    struct Counts {
        long long blanks = 0, signs = 0, zeros = 0, digits = 0, others = 0, misplaced = 0;
    } counts_;

    int min_ = 0;
    int max_ = 0;
    int increment_ = 1;
    TAddressGroup* group_ = nullptr;
};

// The parse Value() uses, for the few places that read other texts the same way.
std::optional<int> ParseInt32(const std::string& text);

}  // namespace controls
