// The slider calculator's tasks: the series, the sentences, the links both ways and the check
// of a setting.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "practice/SliderTask.h"

using namespace practice;

namespace {

using V = TSliderVerdict;

// Subnets count from 0 here. Class B with 4 borrowed bits leaves 12 host bits, so subnet 5 starts
// at 5 * 4096, which is 172.16.80.0. The link and judge tests below share this task.
const TSliderTask kBroadcast5 = {.kind = TSliderTaskKind::Broadcast, .network = {172, 16, 0, 0}, .bits = 4, .subnet = 5};

TEST(SliderTask, AFixedSeedGivesAFixedFirstTask) {
    TRandom random(2027);
    const TSliderTask t = NextSliderTask(random, {TClasses::All, TBitSize::Medium});
    // The whole link is compared, so a change in the order of the random draws, in their ranges or
    // in the link's format fails here. Such a change would also make an existing seed give other
    // tasks. Subnet 244 fits, as 8 bits number the subnets 0 to 255.
    EXPECT_EQ(SliderTaskLink(t), "practice&task=first&net=157.195.0.0&bits=8&subnet=244");
}

TEST(SliderTask, SentencesSayTheTaskInWords) {
    EXPECT_EQ(TaskSentence(kBroadcast5),
              "Class B network 172.16.0.0 with 4 bits borrowed: set the broadcast address of subnet 5");
    // Subnet 0 is named like the others: the sentence gives no hint that it is a reserved one.
    EXPECT_EQ(TaskSentence({.kind = TSliderTaskKind::Host, .network = {10, 0, 0, 0}, .bits = 22, .subnet = 0, .host = 2}),
              "Class A network 10.0.0.0 with 22 bits borrowed: set host 2 of subnet 0");
    EXPECT_EQ(TaskSentence({.kind = TSliderTaskKind::LastHost, .network = {200, 1, 2, 0}, .bits = 2, .subnet = 3}),
              "Class C network 200.1.2.0 with 2 bits borrowed: set the last usable host of subnet 3");
    // A class task sets only the first octet; network, bits and subnet stay at their defaults and
    // do not enter the sentence.
    EXPECT_EQ(TaskSentence({.kind = TSliderTaskKind::Class, .firstOctet = 191}),
              "Set the class of an address whose first octet is 191");
}

TEST(SliderTask, TheSeriesDrawsEveryKindWithinTheLevel) {
    for (TClasses classes : {TClasses::COnly, TClasses::UpToB, TClasses::All})
        for (TBitSize size : {TBitSize::Small, TBitSize::Medium, TBitSize::Large}) {
            const TLevel level{classes, size};
            SCOPED_TRACE(LevelText(level));
            TRandom random(5);
            // The kinds and the two flags gather over all 400 draws and are checked after the
            // loop, since no single draw can show them. The seed is constant, so the outcome is
            // the same on each run.
            std::set<TSliderTaskKind> kinds;
            bool unusableFirst = false, unusableLast = false;
            for (int i = 0; i < 400; ++i) {
                const TSliderTask t = NextSliderTask(random, level);
                kinds.insert(t.kind);
                if (t.kind != TSliderTaskKind::Class) {
                    ASSERT_GE(t.bits, 2);
                    // Subnet numbers run from 0 to 2^bits - 1, so 4 bits allow 0 to 15. The two
                    // ends are the reserved subnets, and the flags below make sure the series
                    // draws both of them.
                    ASSERT_LT(t.subnet, 1u << t.bits);
                    unusableFirst = unusableFirst || t.subnet == 0;
                    unusableLast = unusableLast || t.subnet == (1u << t.bits) - 1;
                }
                // The reader returns an optional variant of a task or a series, so the task is
                // wrapped in the same variant before the two are compared.
                ASSERT_EQ(ReadSliderPractice(SliderTaskLink(t)), (std::variant<TSliderTask, TSeries>(t)))
                    << SliderTaskLink(t);
                // The task's own answer is right.
                ASSERT_TRUE(JudgeSlider(t, AnswerOf(t)).empty()) << SliderTaskLink(t);
            }
            EXPECT_EQ(kinds.size(), 6u);
            EXPECT_TRUE(unusableFirst && unusableLast);
        }
}

TEST(SliderTaskLink, ReadsWhatItWritesAndRefusesInvalidTasks) {
    EXPECT_EQ(SliderTaskLink(kBroadcast5), "practice&task=broadcast&net=172.16.0.0&bits=4&subnet=5");
    const std::map<std::string, bool> links = {
        {"practice&task=broadcast&net=172.16.0.0&bits=4&subnet=5", true},
        {"practice&task=host&net=192.168.1.0&bits=2&subnet=1&host=62", true},
        {"practice&task=host&net=192.168.1.0&bits=2&subnet=1&host=63", false},  // the broadcast address
        {"practice&task=host&net=192.168.1.0&bits=2&subnet=1&host=0", false},
        {"practice&task=host&net=192.168.1.0&bits=2&subnet=1", false},
        {"practice&task=first&net=10.0.0.0&bits=22&subnet=4194303", true},
        {"practice&task=first&net=10.0.0.0&bits=22&subnet=4194304", false},
        {"practice&task=last&net=10.0.0.0&bits=23&subnet=1", false},
        {"practice&task=network&net=192.168.1.0&bits=1&subnet=1", false},  // the slider borrows 2 at least
        {"practice&task=network&net=192.168.1.1&bits=2&subnet=1", false},
        {"practice&task=network&net=127.0.0.0&bits=2&subnet=1", false},    // no class item takes 127
        {"practice&task=network&net=224.0.0.0&bits=2&subnet=1", false},
        {"practice&task=network&bits=2&subnet=1", false},
        {"practice&task=class&octet=127", false},
        {"practice&task=class&octet=0", false},
        {"practice&task=class&octet=223", true},
        {"practice&task=class&octet=224", false},
        {"practice&task=Broadcast&net=172.16.0.0&bits=4&subnet=5", false},
        {"practice&task=broadcast&net=172.16.0.0&bits=04&subnet=5&extra=1", true},
    };
    // With 2 bits, a class C subnet keeps 6 host bits: hosts 1 to 62 are usable and 63 is the
    // broadcast address. With 22 bits, a class A network has 4194304 subnets, the last numbered
    // 4194303; 23 bits would leave one host bit and no usable host.
    for (const auto& [link, valid] : links) {
        const auto read = ReadSliderPractice(link);
        EXPECT_EQ(read.has_value(), valid) << link;
        if (read && valid) {
            ASSERT_TRUE(std::holds_alternative<TSliderTask>(*read));
            // The tasks are compared, not the texts: a link with bits=04 and an unknown key is
            // valid but is written back in the plain form.
            EXPECT_EQ(ReadSliderPractice(SliderTaskLink(std::get<TSliderTask>(*read))), read) << link;
        }
    }
    // A level or a seed without a task opens a series, and the keys may come in either order.
    const auto series = ReadSliderPractice("practice&level=bc-small&seed=3");
    ASSERT_TRUE(series && std::holds_alternative<TSeries>(*series));
    EXPECT_EQ(std::get<TSeries>(*series), (TSeries{3, {TClasses::UpToB, TBitSize::Small}}));
}

TEST(JudgeSlider, NamesEachWrongPartAlone) {
    // 172.16.0.0 with 4 bits: subnet 5's broadcast address is 172.16.95.255.
    const TSliderState right = {.octets = {172, 16, 95, 255}, .classItem = 1, .subnetted = true, .bits = 4};
    EXPECT_EQ(AnswerOf(kBroadcast5), right);
    struct Case {
        TSliderState state;
        std::vector<V> wrong;
    };
    // Each case starts from a fresh copy of the right state, so one case's change cannot leak into
    // the next.
    auto with = [&](auto change) {
        TSliderState s = right;
        change(s);
        return s;
    };
    const std::vector<Case> cases = {
        {right, {}},
        {with([](TSliderState& s) { s.classItem = 2; }), {V::Class}},
        {with([](TSliderState& s) { s.octets[1] = 17; }), {V::Network}},
        {with([](TSliderState& s) { s.bits = 5; }), {V::Bits}},
        {with([](TSliderState& s) { s.subnetted = false; }), {V::Bits}},
        {with([](TSliderState& s) { s.octets[2] = 111; }), {V::Subnet}},       // subnet 6's broadcast
        {with([](TSliderState& s) { s.octets[3] = 254; }), {V::Host}},
        {with([](TSliderState& s) { s.octets[2] = 80; }), {V::Host}},          // subnet 5's own address
        {with([](TSliderState& s) { s.octets = {172, 16, 0, 0}; }), {V::Subnet, V::Host}},
        {{}, {V::Class, V::Network, V::Bits, V::Subnet, V::Host}},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeSlider(kBroadcast5, c.state), c.wrong) << SliderProgramLink(c.state);

    const TSliderTask classOf150 = {.kind = TSliderTaskKind::Class, .firstOctet = 150};
    // A class task is judged by its class item and first octet alone; the other octets and the
    // borrowed bits may stand anywhere.
    EXPECT_TRUE(JudgeSlider(classOf150, {.octets = {150, 9, 9, 9}, .classItem = 1, .subnetted = true, .bits = 7}).empty());
    EXPECT_EQ(JudgeSlider(classOf150, {.octets = {126, 0, 0, 0}, .classItem = 0}), (std::vector<V>{V::Class, V::Network}));
    EXPECT_EQ(VerdictText(V::Subnet), "The subnet part is wrong.");
}

}  // namespace
