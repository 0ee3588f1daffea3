// practice_links: the links of a series, one a line, for an instructor's sheet of exercises
// (and to compare the series of two builds).
//
//     practice_links subnet|slider SEED [LEVEL [COUNT]]
//
// LEVEL as a link writes it (c-small by default), COUNT 10 by default, at most 10000.

#include <cstdio>
#include <string>
#include <string_view>

#include "practice/PracticeLink.h"
#include "practice/SliderTask.h"
#include "practice/SubnetExercise.h"

namespace {

int Usage() {
    std::fputs("usage: practice_links subnet|slider SEED [LEVEL [COUNT]]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) return Usage();
    const std::string_view kind = argv[1];
    if (kind != "subnet" && kind != "slider") return Usage();
    practice::TPracticeFields fields = {{"seed", argv[2]}};
    if (argc > 3) fields["level"] = argv[3];
    const auto series = practice::ReadSeries(fields);
    if (!series || !series->seed) return Usage();
    int count = 10;
    if (argc > 4) {
        const auto n = practice::FieldNumber({{"count", argv[4]}}, "count", 0, 10000);
        if (!n) return Usage();
        count = static_cast<int>(*n);
    }
    practice::TRandom random(*series->seed);
    for (int i = 0; i < count; ++i) {
        const std::string link = kind == "subnet"
                                     ? practice::SubnetExerciseLink(practice::NextSubnetExercise(random, series->level))
                                     : practice::SliderTaskLink(practice::NextSliderTask(random, series->level));
        std::puts(link.c_str());
    }
    return 0;
}
