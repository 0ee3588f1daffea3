#pragma once
// What a libFuzzer target knows of the program it fuzzes. The input is a sequence of the events
// a binding hands the model (ModelActions.h) on the started program without a window; after each
// the controls must keep the model's invariants (ModelInvariants.h) and the window its program's,
// no handler may have failed, and the cascade must have stayed within its depth.

#include <string_view>

#include "Checker.h"
#include "controls/Application.h"

namespace fuzz {

struct FuzzedProgram {
    void (*startUp)(controls::TApplication& application);
    // Closes a modal form that is still up when the input runs out, as the user would; none for
    // a program without one.
    void (*closeModal)(controls::TForm& form);
    // The program's own way of applying a link given while it runs.
    void (*applyLink)(std::string_view link);
    // The rules of the program's windows.
    void (*check)(Checker& check);
    // What is checked once the input has run out: the window's link, worth its parse only there.
    void (*checkEnd)(Checker& check);
    int mostNesting;
};

// Each target defines it for its program; FuzzTarget.cpp runs the inputs.
extern const FuzzedProgram kFuzzedProgram;

}  // namespace fuzz
