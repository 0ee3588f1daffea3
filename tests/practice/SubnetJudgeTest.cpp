// The judge on the headless tabbed calculator: for generated exercises set into the window as a
// user sets them, the window's own text of every asked field is judged right, in the forms a
// student may write it too, and a text one octet, one bit or one count off is judged wrong.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/HeadlessPlatform.h"
#include "practice/SubnetExercise.h"
#include "subnet/Link.h"
#include "subnet/Main.h"
#include "subnet/Practice.h"
#include "subnet/Startup.h"
#include "tests/ShownTexts.h"

using namespace practice;

namespace {

struct Started {
    Started() {
        StartUp(app);
        app.Run();
    }
    TSubnetForm& f() const { return *SubnetForm; }

    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
};

std::string WithCommas(std::uint64_t n) {
    const std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string Flipped(std::string text, std::size_t at) {
    text[at] = text[at] == '0' ? '1' : '0';
    return text;
}

// Other ways to write the shown answer that a student may use: each is right.
std::vector<std::string> Rewrites(TSubnetField field, const std::string& shown) {
    switch (AnswerKindOf(field)) {
        case TAnswerKind::ClassLetter: return {std::string(1, static_cast<char>(shown.at(0) - 'A' + 'a'))};
        case TAnswerKind::Count: return {std::to_string(*ReadCount(shown)), WithCommas(*ReadCount(shown))};
        case TAnswerKind::Dotted: return {DottedText(*ReadDotted(shown))};
        case TAnswerKind::Binary: {
            const std::string bits = *ReadBinary(shown);
            return {bits, bits.substr(0, 8) + "." + bits.substr(8, 8) + "." + bits.substr(16, 8) + "." + bits.substr(24)};
        }
        case TAnswerKind::Portion: {
            const std::string pattern = *ReadBitPattern(shown);
            return {*ReadPortion(shown, pattern)};
        }
        case TAnswerKind::Role: {
            std::string upper = shown;
            for (char& c : upper)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            return {upper};
        }
    }
    return {};
}

// The shown answer, changed a little: each is wrong.
std::vector<std::string> Changes(TSubnetField field, const std::string& shown) {
    std::vector<std::string> changes;
    switch (AnswerKindOf(field)) {
        case TAnswerKind::ClassLetter:
            for (char c : std::string("ABCDE"))
                if (c != shown.at(0)) changes.emplace_back(1, c);
            break;
        case TAnswerKind::Count: {
            const std::uint64_t n = *ReadCount(shown);
            changes = {WithCommas(n + 1), std::to_string(n + 1)};
            if (n > 0) changes.push_back(WithCommas(n - 1));
            break;
        }
        case TAnswerKind::Dotted:
            for (std::size_t i = 0; i < 4; ++i) {
                TAddress a = *ReadDotted(shown);
                a[i] = static_cast<std::uint8_t>(a[i] + 1);
                changes.push_back(DottedText(a));
            }
            break;
        case TAnswerKind::Binary:
        case TAnswerKind::Portion:
            for (std::size_t at = 0; at < shown.size(); ++at)
                if (shown[at] == '0' || shown[at] == '1') changes.push_back(Flipped(shown, at));
            break;
        case TAnswerKind::Role:
            for (const std::string role : {"Subnet Address", "Host", "Broadcast Address", "Reserved Subnet. DO NOT USE"})
                if (ReadRole(role) != ReadRole(shown)) changes.push_back(role);
            break;
    }
    return changes;
}

void ExpectJudged(const TSubnetForm& f, TSubnetField field, int row = 0) {
    const std::string shown = ShownAnswer(f, field, row);
    ASSERT_TRUE(IsRightAnswer(f, field, shown, row)) << "field " << static_cast<int>(field) << " row " << row << ": '"
                                                     << shown << "'";
    for (const std::string& rewrite : Rewrites(field, shown))
        EXPECT_TRUE(IsRightAnswer(f, field, rewrite, row)) << shown << " as " << rewrite;
    const std::vector<std::string> changes = Changes(field, shown);
    ASSERT_FALSE(changes.empty()) << shown;
    for (const std::string& change : changes)
        EXPECT_FALSE(IsRightAnswer(f, field, change, row)) << shown << " as " << change;
}

TEST(SubnetJudge, TheWindowsOwnResultsOfGeneratedExercisesAreRightAndNearMissesWrong) {
    int exercises = 0, rows = 0;
    for (TClasses classes : {TClasses::COnly, TClasses::UpToB, TClasses::All})
        for (TBitSize size : {TBitSize::Small, TBitSize::Medium, TBitSize::Large})
            for (std::uint64_t seed : {1u, 2u, 3u}) {
                const TLevel level{classes, size};
                SCOPED_TRACE(SeriesLink({seed, level}));
                // One window for the series, one exercise after the other as "Next" will set them.
                Started s;
                TRandom random(seed);
                for (int i = 0; i < 120; ++i, ++exercises) {
                    const TSubnetExercise e = NextSubnetExercise(random, level);
                    SCOPED_TRACE(SubnetExerciseLink(e));
                    ApplyLink(s.f(), SubnetProgramLink(e) + "&page=details");
                    // The window took the exercise's inputs as they are. Without subnet bits
                    // the choice of subnet keeps what it had (it cannot be typed back to 0)
                    // and the page lists none.
                    const int subnet = e.subnet > 0 ? e.subnet : s.f().SelectASubnetSpinEdit->Value();
                    ASSERT_EQ(LinkOf(s.f()), "net=" + DottedText(e.network) + "&bits=" + std::to_string(e.bits) +
                                                 "&host=" + DottedText(e.host) + "&subnet=" + std::to_string(subnet) +
                                                 "&page=details");
                    ASSERT_EQ(s.f().SubnetDetailsTopLabel->Caption(),
                              e.subnet > 0 ? kDetailsCaption : kNoSubnetsCaption);
                    ASSERT_EQ(ShownAnswer(s.f(), TSubnetField::Class), std::string(1, ClassOf(e)));
                    ASSERT_EQ(ShownAnswer(s.f(), TSubnetField::BitsAvailable), std::to_string(MostSubnetBitsOf(ClassOf(e))));
                    for (TSubnetField field : e.asked) ExpectJudged(s.f(), field);
                    for (int row : e.rows) {
                        ASSERT_FALSE(ShownAnswer(s.f(), TSubnetField::RowAddress, row).empty()) << row;
                        ExpectJudged(s.f(), TSubnetField::RowAddress, row);
                        ExpectJudged(s.f(), TSubnetField::RowRole, row);
                        ++rows;
                    }
                    if (HasFatalFailure()) return;
                }
                EXPECT_TRUE(s.platform.errors.empty());
            }
    EXPECT_GE(exercises, 3000);
    EXPECT_GT(rows, 1000);
}

// Each field is read from its own edit or cell: a swap of two fields of one kind would pass
// the judge's round trip above.
TEST(SubnetJudge, EachFieldIsTheWindowsOwnTextOfIt) {
    Started s;
    ApplyLink(s.f(), "net=172.16.0.0&bits=4&host=172.16.200.9&subnet=16&page=details");
    struct Case {
        TSubnetField field;
        int row;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {TSubnetField::Class, 0, "B"},
        {TSubnetField::BitsAvailable, 0, "14"},
        {TSubnetField::Subnets, 0, "16"},
        {TSubnetField::HostsPerSubnet, 0, "4,094"},
        {TSubnetField::UsableSubnets, 0, "14"},
        {TSubnetField::UsableHosts, 0, "57,316"},
        {TSubnetField::MaskBinary, 0, "11111111 11111111 11110000 00000000"},
        {TSubnetField::Mask, 0, "255.255.240.000"},
        {TSubnetField::HostBinary, 0, "10101100 00010000 11001000 00001001 "},
        {TSubnetField::NetworkPortion, 0, "172.016.192.000"},
        {TSubnetField::NetworkPortionBinary, 0, "10101100 00010000 1100---- --------"},
        {TSubnetField::HostPortion, 0, "000.000.008.009"},
        {TSubnetField::HostPortionBinary, 0, "-------- -------- ----1000 00001001"},
        {TSubnetField::RowAddress, 1, "172.016.240.000"},
        {TSubnetField::RowAddress, 256, "172.016.240.255"},
        {TSubnetField::RowRole, 256, "Reserved Subnet. DO NOT USE"},
        {TSubnetField::RowAddress, 257, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownAnswer(s.f(), c.field, c.row), c.shown) << static_cast<int>(c.field) << " row " << c.row;
    ApplyLink(s.f(), "subnet=3");
    EXPECT_EQ(ShownAnswer(s.f(), TSubnetField::RowRole, 1), "Subnet Address");
    EXPECT_EQ(ShownAnswer(s.f(), TSubnetField::RowRole, 2), "Host");
    EXPECT_TRUE(IsRightAnswer(s.f(), TSubnetField::RowAddress, "172.16.32.1", 2));
}

// In German the window groups counts with "." and names the rows' roles in German: its own
// results are right, a count in any grouping is, and a role in either language.
TEST(SubnetJudge, InGermanTheWindowsResultsAndEitherGroupingAreRight) {
    shown::LanguageRun german("de_DE.UTF-8", "de");
    Started s;
    ApplyLink(s.f(), "net=10.0.0.0&bits=2&host=10.1.2.3&subnet=2&page=details");
    const struct {
        TSubnetField field;
        int row;
        const char* answer;
        bool right;
    } cases[] = {
        {TSubnetField::HostsPerSubnet, 0, "4.194.302", true},
        {TSubnetField::HostsPerSubnet, 0, "4,194,302", true},
        {TSubnetField::HostsPerSubnet, 0, "4194302", true},
        {TSubnetField::HostsPerSubnet, 0, "4.194.303", false},
        {TSubnetField::RowRole, 1, "Subnetzadresse", true},
        {TSubnetField::RowRole, 1, "Subnet Address", true},
        {TSubnetField::RowRole, 1, "Broadcast-Adresse", false},
        {TSubnetField::RowRole, 2, "host", true},
    };
    ASSERT_EQ(ShownAnswer(s.f(), TSubnetField::HostsPerSubnet), "4.194.302");
    ASSERT_EQ(ShownAnswer(s.f(), TSubnetField::RowRole, 1), "Subnetzadresse");
    for (const auto& c : cases)
        EXPECT_EQ(IsRightAnswer(s.f(), c.field, c.answer, c.row), c.right) << c.answer;
    for (const TSubnetField field : {TSubnetField::UsableHosts, TSubnetField::Subnets}) ExpectJudged(s.f(), field);
    for (const int row : {1, 2, 256}) ExpectJudged(s.f(), TSubnetField::RowRole, row);
    ApplyLink(s.f(), "subnet=4&page=details");
    ExpectJudged(s.f(), TSubnetField::RowRole, 1);
}

// French groups a count with a narrow no-break space, which a keyboard rarely types: the count
// as the window shows it is right, and so is one with plain spaces, not one with two kinds.
TEST(SubnetJudge, InFrenchTheCountAsShownAndWithPlainSpacesIsRight) {
    shown::LanguageRun french("fr_FR.UTF-8", "fr");
    Started s;
    ApplyLink(s.f(), "net=10.0.0.0&bits=2&host=10.1.2.3&subnet=2&page=details");
    const std::string shownCount = ShownAnswer(s.f(), TSubnetField::HostsPerSubnet);
    ASSERT_EQ(shownCount, "4\u202F194\u202F302");
    const struct {
        TSubnetField field;
        int row;
        std::string answer;
        bool right;
    } cases[] = {
        {TSubnetField::HostsPerSubnet, 0, shownCount, true},
        {TSubnetField::HostsPerSubnet, 0, "4 194 302", true},
        {TSubnetField::HostsPerSubnet, 0, "4 194\u202F302", false},
        {TSubnetField::HostsPerSubnet, 0, "4 194 303", false},
        {TSubnetField::UsableHosts, 0, ShownAnswer(s.f(), TSubnetField::UsableHosts), true},
        {TSubnetField::RowRole, 1, "Adresse du sous-réseau", true},
        {TSubnetField::RowRole, 2, "hôte", true},
        {TSubnetField::RowRole, 2, "Adresse de diffusion", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRightAnswer(s.f(), c.field, c.answer, c.row), c.right) << c.answer;
}

TEST(SubnetJudge, AnswersAreJudgedAgainstTheInputsAsTheyAreNow) {
    Started s;
    ApplyLink(s.f(), "net=199.0.0.0&bits=2&host=199.0.0.77&subnet=2&page=details");
    EXPECT_TRUE(IsRightAnswer(s.f(), TSubnetField::Mask, "255.255.255.192"));
    EXPECT_TRUE(IsRightAnswer(s.f(), TSubnetField::RowRole, "Subnet Address", 1));
    EXPECT_TRUE(IsRightAnswer(s.f(), TSubnetField::RowAddress, "199.0.0.127", 64));
    // The student explores: one more bit.
    ApplyLink(s.f(), "bits=3&page=details");
    EXPECT_FALSE(IsRightAnswer(s.f(), TSubnetField::Mask, "255.255.255.192"));
    EXPECT_TRUE(IsRightAnswer(s.f(), TSubnetField::Mask, "255.255.255.224"));
    EXPECT_TRUE(IsRightAnswer(s.f(), TSubnetField::RowAddress, "199.0.0.32", 1));
    EXPECT_FALSE(IsRightAnswer(s.f(), TSubnetField::RowAddress, "199.0.0.127", 32));
    // Without subnet bits the page lists nothing: the rows shown before are no answer.
    const std::string before = ShownAnswer(s.f(), TSubnetField::RowAddress, 1);
    ApplyLink(s.f(), "bits=0&page=details");
    EXPECT_FALSE(IsRightAnswer(s.f(), TSubnetField::RowAddress, before, 1));
    EXPECT_FALSE(IsRightAnswer(s.f(), TSubnetField::RowRole, "Subnet Address", 1));
    EXPECT_FALSE(IsRightAnswer(s.f(), TSubnetField::RowAddress, "", 1));
}

}  // namespace
