#pragma once
// The seed corpus of the two fuzz targets: the worked examples of each program, spelled as the
// user would reach them, and inputs that reach every kind of action. Each is written against a
// program started for the purpose, which replaces the program's forms of any other.

#include <cstdint>
#include <vector>

#include "ModelActions.h"
#include "controls/HeadlessPlatform.h"

namespace fuzz {

using Seed = std::vector<std::uint8_t>;

// A program started headless, as each input starts it, for seeds to be written against.
template <void (*StartUp)(controls::TApplication&)>
struct StartedProgram {
    static controls::TApplication& Run(controls::TApplication& application) {
        StartUp(application);
        application.Run();
        return application;
    }
    controls::HeadlessPlatform platform;
    controls::TApplication application{platform};
    ModelTargets targets{Run(application)};
};

// Defined with each program's fuzzing library.
std::vector<Seed> SubnetSeeds();
std::vector<Seed> SliderSeeds();

}  // namespace fuzz
