/*
 * Holds text helpers that change the caller's string in place, on a form which also sets up its
 * own caption, bounds and font. The helpers keep no state between calls.
 */
#include "Subrtns.h"

#include "controls/Translation.h"

TGeneralSubroutines* GeneralSubroutines = nullptr;

TGeneralSubroutines::TGeneralSubroutines(controls::TApplication& application)
    : TForm("GeneralSubroutines", application) {
    SetCaption(NC_("GeneralSubroutines", "General Subroutines"));
    SetBounds(160, 101, 435, 300);
    SetColor(controls::clBtnFace);
    SetFont({.Name = "System", .Height = -13});
}

void TGeneralSubroutines::ConvertToCharacter(const std::string& text, char& character) const {
    character = text.empty() ? '\0' : text.front();
}

void TGeneralSubroutines::ConvertToUpperCase(std::string& text) const {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

void TGeneralSubroutines::AddCharacterRHSToLengthenString(std::string& text, int length, char fill) const {
    // The size is compared as an int, so a negative length counts as already reached; without this
    // test the unsigned subtraction would wrap to a huge count.
    if (length > static_cast<int>(text.size())) text.append(static_cast<std::size_t>(length) - text.size(), fill);
}

void TGeneralSubroutines::AddCharacterLHSToLengthenString(std::string& text, int length, char fill) const {
    if (length > static_cast<int>(text.size())) text.insert(0, static_cast<std::size_t>(length) - text.size(), fill);
}

void TGeneralSubroutines::AddCommasToNumberString(std::string& text) const {
    // Walking from the right end, insertions only move characters already passed. The
    // separator is the language's: the design's "," in English.
    const std::string separator = controls::DigitGroupSeparator();
    int k = 0;
    // For "1234567" the separator goes in at index 4, then at 1, giving "1,234,567"; "123" ends at
    // p = 2 with k = 1, unchanged.
    for (std::size_t p = text.size(); p >= 2; --p, ++k)
        if (k % 3 == 2) text.insert(p - 1, separator);
}
