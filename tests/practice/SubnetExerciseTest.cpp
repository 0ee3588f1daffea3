// The tabbed calculator's exercises: what the series draws at each level, their links both
// ways, hostile links, and the comparison of an answer with a shown result.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "practice/SliderTask.h"
#include "practice/SubnetExercise.h"

using namespace practice;

namespace {

// The three class choices times the three sizes give nine levels. The lambda is called on the spot
// so that the list can be const.
const std::vector<TLevel> kLevels = [] {
    std::vector<TLevel> levels;
    for (TClasses c : {TClasses::COnly, TClasses::UpToB, TClasses::All})
        for (TBitSize b : {TBitSize::Small, TBitSize::Medium, TBitSize::Large}) levels.push_back({c, b});
    return levels;
}();

// The series a link opens; none when it opens nothing, and a failure when it opens one exercise.
template <class One>
std::optional<TSeries> SeriesOf(const std::optional<std::variant<One, TSeries>>& opened) {
    if (!opened) return std::nullopt;
    if (const auto* series = std::get_if<TSeries>(&*opened)) return *series;
    // ADD_FAILURE records the failure and goes on, which a function returning a value needs: the
    // fatal ASSERT macros return without one and would not compile here.
    ADD_FAILURE() << "opens an exercise or a task, not a series";
    return std::nullopt;
}

TEST(SubnetExercise, AFixedSeedGivesAFixedFirstExercise) {
    TRandom random(2027);
    const TSubnetExercise e = NextSubnetExercise(random, {TClasses::All, TBitSize::Medium});
    // This pins the order of the draws and the link's format together. Class C with 4 bits leaves
    // 16 addresses in a subnet, so the asked rows 1, 2, 15 and 16 are its first two and last two.
    EXPECT_EQ(SubnetExerciseLink(e), "practice&net=196.192.222.0&bits=4&host=196.192.222.227&subnet=1&ask=all&rows=1,2,15,16");
}

TEST(SubnetExercise, EachLevelDrawsItsClassesAndBitsWithTheSpecialCases) {
    for (const TLevel& level : kLevels) {
        SCOPED_TRACE(LevelText(level));
        TRandom random(99);
        // Classes and bits are collected over the 600 draws and compared as sets afterwards: the
        // checks inside the loop show that nothing falls outside the level, the ones after it that
        // nothing of the level is left out.
        std::set<char> classes;
        std::map<char, std::set<int>> bits;
        bool reservedFirst = false, reservedLast = false, networkItself = false, rowsAsked = false;
        for (int i = 0; i < 600; ++i) {
            const TSubnetExercise e = NextSubnetExercise(random, level);
            const char letter = ClassOf(e);
            classes.insert(letter);
            bits[letter].insert(e.bits);
            const TBitRange range = BitRangeOf(letter, level.bits);
            ASSERT_GE(e.bits, range.low);
            ASSERT_LE(e.bits, range.high);
            // Subnets count from 1 here, unlike in the slider's tasks, and 0 stands for no subnet.
            // It must go with 0 bits in both directions: an exercise with borrowed bits has a
            // subnet, and one without them has none.
            ASSERT_EQ(e.subnet == 0, e.bits == 0);
            reservedFirst = reservedFirst || e.subnet == 1;
            // The last subnet's number is 2^bits itself: with 4 bits the subnets are 1 to 16, and
            // 1 and 16 are the reserved ones.
            reservedLast = reservedLast || (e.bits > 0 && e.subnet == 1 << e.bits);
            networkItself = networkItself || e.host == e.network;
            rowsAsked = rowsAsked || !e.rows.empty();
            // An exercise must ask for something, a field or a row; the reader refuses a link that
            // asks nothing.
            ASSERT_FALSE(e.asked.empty() && e.rows.empty());
            // What the link says is the exercise, so every drawn one is valid.
            const auto back = ReadSubnetPractice(SubnetExerciseLink(e));
            ASSERT_TRUE(back && std::holds_alternative<TSubnetExercise>(*back)) << SubnetExerciseLink(e);
            ASSERT_EQ(std::get<TSubnetExercise>(*back), e) << SubnetExerciseLink(e);
        }
        const std::vector<char> levelClasses = ClassesOf(level.classes);
        // Set equality works both ways: a class the level leaves out fails, and so does one that
        // the 600 draws never reach.
        EXPECT_EQ(classes, std::set<char>(levelClasses.begin(), levelClasses.end()));
        for (const auto& [letter, drawn] : bits) {
            const TBitRange range = BitRangeOf(letter, level.bits);
            // Each drawn count was already checked to lie in the range, so comparing sizes is
            // enough to show that the whole range was drawn. Both ends belong to it: a range from
            // 0 to 2 needs three different values.
            EXPECT_EQ(drawn.size(), static_cast<std::size_t>(range.high - range.low + 1)) << letter;
        }
        EXPECT_TRUE(reservedFirst && reservedLast && networkItself && rowsAsked);
    }
}

TEST(SubnetExercise, BitRangesSplitEachClassFromNoneToItsMost) {
    // Each size must start one past the end of the size before it, so a number of bits belongs to
    // one size and none is lost between two. Moving one boundary means moving the range next to it
    // as well.
    for (char letter : {'A', 'B', 'C'}) {
        EXPECT_EQ(BitRangeOf(letter, TBitSize::Small).low, 0);
        EXPECT_EQ(BitRangeOf(letter, TBitSize::Large).high, MostSubnetBitsOf(letter));
        EXPECT_EQ(BitRangeOf(letter, TBitSize::Medium).low, BitRangeOf(letter, TBitSize::Small).high + 1);
        EXPECT_EQ(BitRangeOf(letter, TBitSize::Large).low, BitRangeOf(letter, TBitSize::Medium).high + 1);
    }
}

TEST(SubnetExerciseLink, ReadsWhatItWritesAndTheShortForms) {
    // The four count fields are written as the single word counts in the link, so five asked
    // fields become ask=counts,mask and must read back as all five.
    const TSubnetExercise e = {.network = {172, 16, 0, 0},
                               .bits = 4,
                               .host = {172, 16, 200, 9},
                               .subnet = 3,
                               .asked = {TSubnetField::Subnets, TSubnetField::HostsPerSubnet,
                                         TSubnetField::UsableSubnets, TSubnetField::UsableHosts, TSubnetField::Mask},
                               .rows = {1, 256}};
    const std::string link = "practice&net=172.16.0.0&bits=4&host=172.16.200.9&subnet=3&ask=counts,mask&rows=1,256";
    EXPECT_EQ(SubnetExerciseLink(e), link);
    EXPECT_EQ(ReadSubnetPractice(link), (std::variant<TSubnetExercise, TSeries>(e)));

    // Left out: bits 0, the host the network, no subnet, every main-page field asked.
    const auto bare = ReadSubnetPractice("practice&net=10.0.0.0");
    ASSERT_TRUE(bare && std::holds_alternative<TSubnetExercise>(*bare));
    const TSubnetExercise& b = std::get<TSubnetExercise>(*bare);
    EXPECT_EQ(b.host, (TAddress{10, 0, 0, 0}));
    EXPECT_EQ(b.bits, 0);
    // With ask left out the reader fills in the main page's fields, and the writer shortens that
    // full set to ask=all again.
    EXPECT_EQ(b.asked.size(), static_cast<std::size_t>(kMainPageFields));
    // Defaults are written out in full, so a short link comes back longer. Rows are the exception:
    // with none asked, the key is left out.
    EXPECT_EQ(SubnetExerciseLink(b), "practice&net=10.0.0.0&bits=0&host=10.0.0.0&subnet=0&ask=all");

    // This seed is the largest that 64 bits hold. One more is refused by the hostile links below,
    // not wrapped round to 0.
    const auto series = ReadSubnetPractice("practice&seed=18446744073709551615&level=abc-large");
    ASSERT_TRUE(series && std::holds_alternative<TSeries>(*series));
    EXPECT_EQ(std::get<TSeries>(*series), (TSeries{UINT64_MAX, {TClasses::All, TBitSize::Large}}));
    EXPECT_EQ(SeriesLink(std::get<TSeries>(*series)), "practice&seed=18446744073709551615&level=abc-large");
    // A seed alone is a whole series link; its level is the default one.
    EXPECT_EQ(std::get<TSeries>(*ReadSubnetPractice("practice&seed=5")).level, TLevel{});
}

TEST(SubnetExerciseLink, HostileLinksOpenNothingOrOnlyWhatIsValid) {
    // Links that open no exercise.
    for (const std::string link : {
             "", "practise&net=10.0.0.0", "##practice&net=10.0.0.0", "%70ractice&net=10.0.0.0", "practicenet=10.0.0.0", "net=10.0.0.0",
             "practice&net=10.0.0.1",                       // host bits in the network
             "practice&net=224.0.0.0",                      // no class with hosts
             "practice&net=10.0.0.0&host=11.0.0.1",         // host outside the network
             "practice&net=10.0.0.0&ask=none",              // nothing asked
             "practice&net=010.0.0.0 ",                     // blanks in a link
             "practice&net=10.0.0.0.0", "practice&net=&bits=2",
             "practice&seed=-1", "practice&seed=18446744073709551616", "practice&seed=5&level=hard",
             "practice&bits=2&host=10.0.0.1",               // an exercise without its network
         })
        EXPECT_EQ(ReadSubnetPractice(link), std::nullopt) << link;

    // Skipped, the rest kept: unknown keys, out-of-range numbers, rows without a subnet.
    const std::map<std::string, std::string> kept = {
        {"practice&net=192.168.1.0&bits=7&subnet=3", "practice&net=192.168.1.0&bits=0&host=192.168.1.0&subnet=0&ask=all"},
        {"practice&net=192.168.1.0&bits=2&subnet=5&rows=1", "practice&net=192.168.1.0&bits=2&host=192.168.1.0&subnet=0&ask=all"},
        {"practice&net=192.168.1.0&bits=2&subnet=4&rows=1,65", "practice&net=192.168.1.0&bits=2&host=192.168.1.0&subnet=4&ask=all"},
        {"practice&net=192.168.1.0&bits=2&subnet=4&rows=64,1,1&ask=mask,zzz,mask", "practice&net=192.168.1.0&bits=2&host=192.168.1.0&subnet=4&ask=mask&rows=1,64"},
        {"practice&net=192.168.1.0&colour=red&bits=1&=3&x&&bits=99999999999", "practice&net=192.168.1.0&bits=0&host=192.168.1.0&subnet=0&ask=all"},
        {"practice&net=192.168.1.0&bits=+1&host=192.168.1.1&host=192.168.1.2", "practice&net=192.168.1.0&bits=0&host=192.168.1.2&subnet=0&ask=all"},
        // As a page's address carries it.
        {"#practice&net=192.168.1.0&bits=2&subnet=4&ask=mask%2Ccounts&rows=%31,%zz", "practice&net=192.168.1.0&bits=2&host=192.168.1.0&subnet=4&ask=counts,mask"},
        {"#practice&net=192.168.1.0&bits=2&subnet=4&ask=mask%2ccounts&rows=%31", "practice&net=192.168.1.0&bits=2&host=192.168.1.0&subnet=4&ask=counts,mask&rows=1"},
    };
    // Seven bits leave a class C network one host bit, so bits falls back to 0 and subnet 3 goes
    // with it. Two bits give subnets 1 to 4 of 64 rows each: subnet 5 becomes 0 and takes its rows
    // along. One bad row, 65 or %zz, drops the whole row list, while an unknown word in ask drops
    // only itself. Of a repeated key the last value counts, even when it is then refused, as with
    // bits=99999999999.
    for (const auto& [link, read] : kept) {
        const auto back = ReadSubnetPractice(link);
        ASSERT_TRUE(back && std::holds_alternative<TSubnetExercise>(*back)) << link;
        // The written form is compared, which also shows that rows come out sorted without
        // duplicates, 64,1,1 as 1,64, and that the asked fields come out in one order whatever
        // order the link had.
        EXPECT_EQ(SubnetExerciseLink(std::get<TSubnetExercise>(*back)), read) << link;
    }
    // A very long or binary link is read without a throw; nothing of it reads, which leaves a
    // bare "practice": a fresh series of the easiest level.
    std::string junk = "practice";
    // The keys run through all 256 byte values, among them the null character and the separators &
    // and = themselves. The null character is appended as a char, so it does not end the string.
    for (int i = 0; i < 5000; ++i) junk += std::string("&") + static_cast<char>(i % 256) + "=" + std::string(300, 'x');
    // The expected series has no seed and the default level, the same as for the bare word.
    EXPECT_EQ(ReadSubnetPractice(junk), (std::variant<TSubnetExercise, TSeries>(TSeries{})));
    // Index 8 holds the first & and index 9 the first one-character key, which the net field
    // replaces. The net has to stand near the front, because practice reads no more than 32 parts
    // of a link.
    junk.replace(9, 1, "net=10.0.0.0&");  // and an exercise of it is only that exercise
    EXPECT_EQ(SubnetExerciseLink(std::get<TSubnetExercise>(*ReadSubnetPractice(junk))),
              "practice&net=10.0.0.0&bits=0&host=10.0.0.0&subnet=0&ask=all");
}

// A series' link, the seed left to the program or given, the level the easiest or named, reads
// the same in both programs; a key of an exercise or a task makes it one of those instead.
TEST(SeriesLink, ASeedIsTheLinksOrNoneAndTheLevelTheEasiestOrTheNamed) {
    const TLevel easiest{}, bcMedium{TClasses::UpToB, TBitSize::Medium};
    struct Case {
        const char* link;
        // Two kinds of nothing meet here: no series at all means the link is refused, while a
        // series without a seed is valid and leaves the seed to the program. Seed 0 is a given
        // seed, not a missing one.
        std::optional<TSeries> series;
    };
    const Case cases[] = {
        {"practice", TSeries{std::nullopt, easiest}},
        {"#practice&", TSeries{std::nullopt, easiest}},
        {"practice&level=bc-medium", TSeries{std::nullopt, bcMedium}},
        {"practice&level=bc-medium&colour=red", TSeries{std::nullopt, bcMedium}},
        {"practice&seed=0&level=bc-medium", TSeries{0, bcMedium}},
        {"practice&level=bc-hard", std::nullopt},
        {"practice&level=", std::nullopt},
        {"practice&seed=&level=bc-medium", std::nullopt},
        {"practice&seed=x", std::nullopt},
    };
    for (const Case& c : cases) {
        // Both readers get the same link and must agree, so a change to how one of them reads seed
        // or level has to be made for the other too.
        EXPECT_EQ(SeriesOf(ReadSubnetPractice(c.link)), c.series) << c.link;
        EXPECT_EQ(SeriesOf(ReadSliderPractice(c.link)), c.series) << c.link;
        // What a series' link writes reads back to it.
        if (c.series) {
            // This also guards the seedless case: an empty seed= is refused, so the writer has to
            // leave the key out for the link to read back.
            EXPECT_EQ(SeriesOf(ReadSubnetPractice(SeriesLink(*c.series))), c.series) << c.link;
        }
    }
    EXPECT_EQ(SeriesLink({std::nullopt, bcMedium}), "practice&level=bc-medium");
    // A task's keys without a whole task open nothing in the slider either.
    EXPECT_EQ(ReadSliderPractice("practice&net=172.16.0.0&bits=4&subnet=5"), std::nullopt);
}

TEST(SameAnswer, EachFieldReadsTheCalculatorsFormatAndTheStudents) {
    // The shown text is in the calculator's own format, with its commas, padded octets, blanks and
    // dashes; the answer is what a student types. They are passed in that order, and the two sides
    // are not treated alike.
    struct Case {
        TSubnetField field;
        std::string shown, answer;
        bool right;
    };
    // Equal text is not always right: too large and an empty row address are no answers, even when
    // typed exactly as shown. In the binary portions the dashes may be left out, but the bits must
    // match in number and value: 01101 for 001101 is wrong though the numbers are equal, and zeros
    // typed where the network portion shows dashes are wrong too.
    const std::vector<Case> cases = {
        {TSubnetField::Class, "C", "c", true},
        {TSubnetField::Class, "C", "B", false},
        {TSubnetField::UsableHosts, "16,777,216", "16777216", true},
        {TSubnetField::UsableHosts, "16,777,216", "16,777,217", false},
        {TSubnetField::UsableHosts, "too large", "too large", false},
        {TSubnetField::Mask, "255.255.255.192", "255.255.255.192", true},
        {TSubnetField::Mask, "255.255.240.000", "255.255.240.0", true},
        {TSubnetField::Mask, "255.255.240.000", "255.255.241.0", false},
        {TSubnetField::HostBinary, "11000111 00000000 00000000 01001101 ", "11000111000000000000000001001101", true},
        {TSubnetField::HostBinary, "11000111 00000000 00000000 01001101 ", "11000111000000000000000001001100", false},
        {TSubnetField::NetworkPortionBinary, "11000111 00000000 00000000 01------", "11000111 00000000 00000000 01", true},
        {TSubnetField::NetworkPortionBinary, "11000111 00000000 00000000 01------", "11000111 00000000 00000000 01------", true},
        {TSubnetField::NetworkPortionBinary, "11000111 00000000 00000000 01------", "11000111 00000000 00000000 01000000", false},
        {TSubnetField::NetworkPortionBinary, "11000111 00000000 00000000 01------", "11000111 00000000 00000000 00", false},
        {TSubnetField::HostPortionBinary, "-------- -------- -------- --001101", "001101", true},
        {TSubnetField::HostPortionBinary, "-------- -------- -------- --001101", "--------.--------.--------.--001101", true},
        {TSubnetField::HostPortionBinary, "-------- -------- -------- --001101", "01101", false},
        {TSubnetField::RowRole, "Reserved Subnet. DO NOT USE", "reserved subnet. do not use", true},
        {TSubnetField::RowRole, "Host", "Broadcast Address", false},
        {TSubnetField::RowAddress, "199.000.000.064", "199.0.0.64", true},
        {TSubnetField::RowAddress, "", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SameAnswer(c.field, c.shown, c.answer), c.right) << c.shown << " / " << c.answer;
}

}  // namespace
