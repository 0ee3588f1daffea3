#pragma once
// The seed corpus of the two fuzz targets: the worked examples of each program, spelled as the
// user would reach them.

#include <cstdint>
#include <vector>

namespace fuzz {

using Seed = std::vector<std::uint8_t>;

std::vector<Seed> SubnetSeeds();
std::vector<Seed> SliderSeeds();

}  // namespace fuzz
