#pragma once
// The seed corpus of the two fuzz targets: the worked examples of each program, spelled as the
// user would reach them, and inputs that reach every kind of action. Each is written against a
// program started for the purpose, which replaces the program's forms of any other.

#include <cstdint>
#include <vector>

namespace fuzz {

using Seed = std::vector<std::uint8_t>;

// Defined with each program's fuzzing library.
std::vector<Seed> SubnetSeeds();
std::vector<Seed> SliderSeeds();

}  // namespace fuzz
