#pragma once
// The main of every benchmark program: runs the benchmarks (five repetitions each, in random
// order, medians reported), then prints the figures that matter, each against its goal, and the ratio of each
// measured pair, all from the same run. Measured, never asserted: a missed goal is printed, and
// the program still succeeds.

#include <string>
#include <vector>

namespace bench {

// A benchmark's median time per iteration divided by `per` (such as the positions of a drag),
// against an upper goal in seconds (0: none); or, with `counter`, that counter's median value.
struct Figure {
    std::string label;
    std::string benchmark;
    double goal;
    double per = 1;
    std::string counter = {};
};

// numerator / denominator, of their times (or of one counter of each), against an upper goal
// (0: none).
struct Ratio {
    std::string label;
    std::string numerator;
    std::string denominator;
    double goal;
    std::string counter = {};
};

int Main(int argc, char** argv, const std::vector<Figure>& figures, const std::vector<Ratio>& ratios);

}  // namespace bench
