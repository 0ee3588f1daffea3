// The judge on the headless slider calculator: for generated tasks the window set (by its link,
// as a user's clicks and thumb moves) to the task's answer is judged right, and a window set
// with one part wrong has that part named.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/HeadlessPlatform.h"
#include "practice/SliderTask.h"
#include "subnetslider/Link.h"
#include "subnetslider/Practice.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"

using namespace practice;
using V = TSliderVerdict;

namespace {

struct Started {
    Started() {
        StartUp(app);
        app.Run();
    }
    TSnform& f() const { return *Snform; }

    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
};

std::uint32_t AddressOf(const TSliderState& s) {
    std::uint32_t a = 0;
    for (int o : s.octets) a = a << 8 | static_cast<std::uint32_t>(o);
    return a;
}

void SetAddress(TSliderState& s, std::uint32_t a) {
    s.octets = {static_cast<int>(a >> 24), static_cast<int>(a >> 16 & 0xFF), static_cast<int>(a >> 8 & 0xFF),
                static_cast<int>(a & 0xFF)};
}

int NetworkBitsOfItem(int item) { return 8 * (item + 1); }
int MostBitsOfItem(int item) { return 30 - NetworkBitsOfItem(item); }

struct Wrong {
    std::string what;
    TSliderState state;
    std::vector<V> verdicts;
    bool kept = true;  // whether the window takes the state as it is
};

// The answer with one part changed, and what the judge is to name.
std::vector<Wrong> OnePartWrong(const TSliderTask& t, const TSliderState& answer) {
    std::vector<Wrong> wrong;
    TSliderState s = answer;
    // Another class: the first octet leaves the new class's range, so the bar moves it too,
    // and so does the borrowed-bits bar where the new class borrows fewer.
    s.classItem = (answer.classItem + 1) % 3;
    if (t.kind != TSliderTaskKind::Class && t.bits > MostBitsOfItem(s.classItem))
        wrong.push_back({"class", s, {V::Class, V::Network, V::Bits}, false});
    else
        wrong.push_back({"class", s, {V::Class, V::Network}, false});

    // The last octet of the network part, one up or down within its bar.
    s = answer;
    const int networkOctets = t.kind == TSliderTaskKind::Class ? 1 : NetworkBitsOfItem(answer.classItem) / 8;
    int& octet = s.octets[static_cast<std::size_t>(networkOctets - 1)];
    const int highest = networkOctets == 1 ? (answer.classItem == 0 ? 126 : answer.classItem == 1 ? 191 : 223) : 255;
    octet = octet < highest ? octet + 1 : octet - 1;
    wrong.push_back({"network", s, {V::Network}});
    if (t.kind == TSliderTaskKind::Class) return wrong;

    s = answer;
    s.bits = answer.bits < MostBitsOfItem(answer.classItem) ? answer.bits + 1 : answer.bits - 1;
    wrong.push_back({"bits", s, {V::Bits}});
    s = answer;
    s.subnetted = false;
    wrong.push_back({"unsubnetted", s, {V::Bits}, false});

    const int hostBits = 32 - NetworkBitsOfItem(answer.classItem) - t.bits;
    s = answer;
    SetAddress(s, AddressOf(answer) ^ 1u << hostBits);
    wrong.push_back({"subnet", s, {V::Subnet}});
    s = answer;
    SetAddress(s, AddressOf(answer) ^ 1u);
    wrong.push_back({"host", s, {V::Host}});
    return wrong;
}

TEST(SliderJudge, TheAnswerSetInTheWindowIsRightAndEachWrongPartIsNamed) {
    int tasks = 0;
    for (TClasses classes : {TClasses::COnly, TClasses::UpToB, TClasses::All})
        for (TBitSize size : {TBitSize::Small, TBitSize::Medium, TBitSize::Large}) {
            const TLevel level{classes, size};
            SCOPED_TRACE(LevelText(level));
            Started s;
            TRandom random(11);
            for (int i = 0; i < 60; ++i, ++tasks) {
                const TSliderTask t = NextSliderTask(random, level);
                SCOPED_TRACE(SliderTaskLink(t));
                const TSliderState answer = AnswerOf(t);
                ApplyLink(s.f(), SliderProgramLink(answer));
                const TSliderState set = SliderStateOf(s.f());
                ASSERT_EQ(set.octets, answer.octets);
                ASSERT_EQ(set.classItem, answer.classItem);
                ASSERT_TRUE(JudgeSlider(t, set).empty());
                for (const Wrong& w : OnePartWrong(t, answer)) {
                    ApplyLink(s.f(), SliderProgramLink(w.state));
                    const TSliderState shown = SliderStateOf(s.f());
                    // The borrowed bits count only while subnetted.
                    if (w.kept) {
                        ASSERT_EQ(shown.octets, w.state.octets) << w.what;
                        ASSERT_EQ(shown.classItem, w.state.classItem) << w.what;
                        ASSERT_EQ(shown.subnetted, w.state.subnetted) << w.what;
                        if (shown.subnetted) {
                            ASSERT_EQ(shown.bits, w.state.bits) << w.what;
                        }
                    }
                    EXPECT_EQ(JudgeSlider(t, shown), w.verdicts) << w.what << ": " << SliderProgramLink(shown);
                }
            }
            EXPECT_TRUE(s.platform.errors.empty());
        }
    EXPECT_GE(tasks, 500);
}

}  // namespace
