// Links made of random pieces, some valid, most not: reading never throws, and what it opens
// is a valid exercise or task, one whose own link reads back to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/SliderTask.h"
#include "practice/SubnetExercise.h"

using namespace practice;

namespace {

const std::vector<std::string> kPieces = {
    "practice", "&", "=", "net=", "bits=", "host=", "subnet=", "ask=", "rows=", "seed=", "level=", "task=",
    "octet=", "10.0.0.0", "172.16.0.0", "192.168.1.0", "192.168.1.77", "0", "1", "2", "6", "14", "22", "23",
    "255", "256", "4294967296", "99999999999", "18446744073709551616", ".", ",", "counts", "mask", "all",
    "none", "broadcast", "host", "class", "c-small", "abc-large", "-1", "+", " ", "%26", "\xFF", "\xC3",
    std::string(1, '\0'), std::string(300, '7'),
};

// Either pieces strung together, or a valid link of either program with a few edits: a piece
// put in, a stretch cut out, a character changed.
std::string JunkLink(TRandom& random) {
    std::string link;
    if (random.OneIn(2)) {
        link = random.OneIn(4) ? "" : "practice&";
        const auto count = random.Between(0, 12);
        for (std::int64_t i = 0; i < count; ++i) link += kPieces[random.Index(kPieces.size())];
        return link;
    }
    const TLevel level{static_cast<TClasses>(random.Below(3)), static_cast<TBitSize>(random.Below(3))};
    link = random.OneIn(2) ? SubnetExerciseLink(NextSubnetExercise(random, level))
                           : SliderTaskLink(NextSliderTask(random, level));
    const auto edits = random.Between(1, 3);
    for (std::int64_t i = 0; i < edits; ++i) {
        const std::size_t at = random.Index(link.size() + 1);
        switch (random.Below(3)) {
            case 0: link.insert(at, kPieces[random.Index(kPieces.size())]); break;
            case 1: link.erase(at, random.Index(4)); break;
            default:
                if (at < link.size()) link[at] = static_cast<char>(random.Below(256));
        }
    }
    return link;
}

TEST(JunkLinks, OpenNothingOrWhatTheirOwnLinkOpensAgain) {
    TRandom random(31337);
    int subnetOpened = 0, sliderOpened = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string link = JunkLink(random);
        const auto subnet = ReadSubnetPractice(link);
        if (subnet && std::holds_alternative<TSubnetExercise>(*subnet)) {
            ++subnetOpened;
            const auto& e = std::get<TSubnetExercise>(*subnet);
            ASSERT_EQ(ReadSubnetPractice(SubnetExerciseLink(e)), subnet) << link;
            ASSERT_LE(e.bits, MostSubnetBitsOf(ClassOf(e))) << link;
            for (int row : e.rows) ASSERT_LE(row, ListedRows(e)) << link;
        }
        const auto slider = ReadSliderPractice(link);
        if (slider && std::holds_alternative<TSliderTask>(*slider)) {
            ++sliderOpened;
            const auto& t = std::get<TSliderTask>(*slider);
            ASSERT_EQ(ReadSliderPractice(SliderTaskLink(t)), slider) << link;
            ASSERT_TRUE(JudgeSlider(t, AnswerOf(t)).empty()) << link;
        }
    }
    // The pieces do make valid links now and then, so the checks above ran.
    EXPECT_GT(subnetOpened, 1000);
    EXPECT_GT(sliderOpened, 100);
}

}  // namespace
