#pragma once
// General text routines, carried by a form that is never shown.

#include <string>

#include "controls/Application.h"

class TGeneralSubroutines : public controls::TForm {
public:
    explicit TGeneralSubroutines(controls::TApplication& application);

    // The first character of the text; NUL for an empty text, which has none.
    void ConvertToCharacter(const std::string& text, char& character) const;
    // "a" to "z" become capitals; every other character stays.
    void ConvertToUpperCase(std::string& text) const;
    // Pads with the fill character until the text is at least the target length.
    void AddCharacterRHSToLengthenString(std::string& text, int length, char fill) const;
    void AddCharacterLHSToLengthenString(std::string& text, int length, char fill) const;
    // Thousands separators: a "," left of the 3rd, 6th, 9th... character from the right, never
    // in front of the first. Characters are not looked at, so a minus sign counts as a digit.
    void AddCommasToNumberString(std::string& text) const;
};

extern TGeneralSubroutines* GeneralSubroutines;
