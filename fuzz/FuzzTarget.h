#pragma once
// What a libFuzzer target knows of the program it fuzzes. The input is a sequence of user
// actions on the started program without a window; after each action the window must keep its
// invariants, no handler may have failed, and the cascade must have stayed within its depth.

#include <string>
#include <vector>

#include "FuzzInput.h"
#include "controls/Application.h"

namespace fuzz {

struct FuzzedProgram {
    void (*startUp)(controls::TApplication& application);
    // Closes a modal form that is still up when the input runs out, as the user would; none for
    // a program without one.
    void (*closeModal)(controls::TForm& form);
    void (*applyAction)(FuzzInput& input);
    std::vector<std::string> (*violations)();
    int mostNesting;
};

// Each target defines it for its program; FuzzTarget.cpp runs the inputs.
extern const FuzzedProgram kFuzzedProgram;

}  // namespace fuzz
