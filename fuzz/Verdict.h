#pragma once
// The end of a fuzz target's check: a broken rule, a failed handler or a cascade nested too
// deep is reported on stderr and stops the run, so that libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzz {

inline void Require(const std::vector<std::string>& violations, const std::vector<std::string>& errors, int nesting,
                    int mostNesting, int action) {
    if (violations.empty() && errors.empty() && nesting <= mostNesting) return;
    std::fprintf(stderr, "After action %d:\n", action);
    for (const auto& v : violations) std::fprintf(stderr, "  broken: %s\n", v.c_str());
    for (const auto& e : errors) std::fprintf(stderr, "  a handler failed: %s\n", e.c_str());
    if (nesting > mostNesting) std::fprintf(stderr, "  handlers nested %d deep (at most %d)\n", nesting, mostNesting);
    std::abort();
}

}  // namespace fuzz
