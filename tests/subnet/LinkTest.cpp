// A link applied at start-up, as the user's input once the window has initialised itself, or
// later to the window in use: what it shows, the link worked out again from the window, and
// links that are malformed or out of range, which apply as far as they are valid and leave a
// sound window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SubnetInvariants.h"
#include "controls/HeadlessPlatform.h"
#include "subnet/Link.h"
#include "subnet/Main.h"
#include "subnet/PracticeMode.h"
#include "subnet/Startup.h"

namespace {

// `subnet` started with a link, its main window shown.
struct Started {
    explicit Started(const std::string& link) {
        StartUpWithLink(app, link);
        app.Run();
    }
    TSubnetForm& f() const { return *SubnetForm; }
    std::string Link() const { return LinkOf(f()); }

    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
};

std::string LinkAfterStart(const std::string& link) { return Started(link).Link(); }

const std::string kStartLink = "net=199.0.0.0&bits=0&host=199.0.0.0&subnet=0&page=main";

TEST(SubnetLink, StartUpAloneHasTheLinkOfInitialize) {
    Started plain("");
    EXPECT_EQ(plain.Link(), kStartLink);
    EXPECT_EQ(plain.f().IPSpinEdit1->Text(), "199");
}

// As the desktop entry's action starts the program: a fresh series of the easiest level.
TEST(SubnetLink, TheArgumentPracticeStartsAFreshSeries) {
    std::string link, seed;
    {
        Started s("practice");
        ASSERT_TRUE(s.f().Practice->Active());
        link = s.Link();
        seed = std::to_string(s.platform.freshSeed);
    }
    EXPECT_EQ(link, LinkAfterStart("practice&seed=" + seed + "&level=c-small"));
}

TEST(SubnetLink, AppliesAfterInitializeWithEveryCascade) {
    Started s("net=199.0.0.0&bits=2&host=199.0.0.77&subnet=2&page=details");
    TSubnetForm& f = s.f();
    EXPECT_EQ(f.SubnetMaskEdit->Text(), "255.255.255.192");
    EXPECT_EQ(f.UseableSubnetsEdit->Text(), "2");
    EXPECT_EQ(f.HostNetworkPortionInDecimalEdit->Text(), "199.000.000.064");
    EXPECT_EQ(f.HostHostPortionInDecimalEdit->Text(), "000.000.000.013");
    EXPECT_EQ(f.TabbedNotebook1->PageIndex(), 1);
    EXPECT_EQ(f.SubnetStringGrid->Cells(1, 1), "199.000.000.064");
    EXPECT_EQ(f.SubnetStringGrid->Cells(3, 1), "Subnet Address");
    EXPECT_EQ(f.SubnetStringGrid->Cells(3, 64), "Broadcast Address");
    EXPECT_TRUE(s.platform.errors.empty());
}

TEST(SubnetLink, ASubnetChosenOnDetailsStaysWhenTheLinkEndsOnMain) {
    Started s("net=172.16.0.0&bits=4&host=172.16.200.9&subnet=3&page=main");
    TSubnetForm& f = s.f();
    EXPECT_EQ(f.NetworkClassEdit->Text(), "B");
    EXPECT_EQ(f.SubnetMaskEdit->Text(), "255.255.240.000");
    EXPECT_EQ(f.HostNetworkPortionInDecimalEdit->Text(), "172.016.192.000");
    EXPECT_EQ(f.HostHostPortionInDecimalEdit->Text(), "000.000.008.009");
    EXPECT_EQ(f.SelectASubnetSpinEdit->Text(), "3");
    EXPECT_EQ(f.TabbedNotebook1->PageIndex(), 0);
}

const char* const kWholeLinks[] = {
    "net=199.0.0.0&bits=2&host=199.0.0.77&subnet=2&page=details",
    "net=10.0.0.0&bits=8&host=10.1.2.3&subnet=0&page=main",
    "net=172.16.0.0&bits=4&host=172.16.200.9&subnet=3&page=main",
    "net=128.1.0.0&bits=14&host=128.1.255.254&subnet=16382&page=details",
    "net=223.255.255.0&bits=6&host=223.255.255.255&subnet=64&page=details",
};

// The link of the window a link made is that link again, for links within every range.
TEST(SubnetLink, AWholeLinkComesBackAsItWasGiven) {
    for (const char* link : kWholeLinks) EXPECT_EQ(LinkAfterStart(link), link);
}

// A link given to a window in use (the page's address changed while the program runs) is
// typed over whatever the window shows: each whole link makes the window it names from every
// window another one made. Start-up's subnet 0 is the one value no user can type once
// another subnet is chosen: typed, it is taken as the first subnet.
TEST(SubnetLink, AWholeLinkGivenToAWindowInUseMakesTheWindowItNames) {
    for (const char* from : kWholeLinks) {
        for (const char* to : kWholeLinks) {
            Started s(from);
            ApplyLink(s.f(), to);
            std::string expected = to;
            const auto none = expected.find("&subnet=0&");
            if (none != std::string::npos && std::string(from).find("&subnet=0&") == std::string::npos)
                expected.replace(none, 10, "&subnet=1&");
            EXPECT_EQ(s.Link(), expected) << from << " then " << to;
            EXPECT_EQ(fuzz::SubnetViolations(s.f()), std::vector<std::string>{}) << from << " then " << to;
            EXPECT_TRUE(s.platform.errors.empty());
        }
    }
}

// What a partial or out-of-range link makes of the window, told by the window's link.
TEST(SubnetLink, ValuesAreRepairedAsTypedOnesAreAndTheRestSkipped) {
    const struct {
        const char* link;
        std::string after;
    } cases[] = {
        {"", kStartLink},
        {"#", kStartLink},
        {"#net=999.1.1.1", "net=255.1.1.1&bits=0&host=255.1.1.0&subnet=0&page=main"},
        // Below the minimum, repaired as the focus leaves.
        {"net=0.0.0.0", "net=1.0.0.0&bits=0&host=1.0.0.0&subnet=0&page=main"},
        {"bits=-5", kStartLink},
        {"bits=99", "net=199.0.0.0&bits=6&host=199.0.0.0&subnet=0&page=main"},
        {"bits=2&subnet=9", "net=199.0.0.0&bits=2&host=199.0.0.0&subnet=4&page=main"},
        {"host=300.300.300.300", "net=199.0.0.0&bits=0&host=199.0.0.255&subnet=0&page=main"},
        {"page=details", "net=199.0.0.0&bits=0&host=199.0.0.0&subnet=0&page=details"},
        // Skipped: not a number, not four octets, no such page, no such key.
        {"subnet=99999999999", kStartLink},
        {"net=10.0.0", kStartLink},
        {"net=10.0.0.0.0&bits=two", kStartLink},
        {"page=nowhere&colour=red", kStartLink},
        {"net=10.0.0.0&net=192.168.0.0", "net=192.168.0.0&bits=0&host=192.168.0.0&subnet=0&page=main"},
        {"%6E%65%74=%31%30.0.0.0&bits=%2B8", "net=10.0.0.0&bits=8&host=10.0.0.0&subnet=0&page=main"},
        {"#net=10.0.0.0&bits=8", "net=10.0.0.0&bits=8&host=10.0.0.0&subnet=0&page=main"},
    };
    for (const auto& c : cases) EXPECT_EQ(LinkAfterStart(c.link), c.after) << c.link;
}

std::vector<std::string> MalformedLinks() {
    std::vector<std::string> links = {
        "",
        "#",
        "##",
        "#net=",
        "#net=999.1.1.1",
        "#bits=-5",
        "#subnet=99999999999",
        "#subnet=-2147483648",
        "#subnet=2147483647&bits=6",
        "bits=2147483647",
        "net=-1.-1.-1.-1",
        "net=....",
        "net=1.2.3.4.5",
        "host=%",
        "%",
        "%%",
        "%zz=1",
        "net=%31%3",
        "bits=%00",
        "bits=3%00",
        "net=\xD9\xA1\xD9\xA2.0.0.0",
        "page=d\xC3\xA9tails",
        "=&&=&",
        "&&&",
        "net=10.0.0.0&&&bits",
        "bits= 3",
        "bits=3 ",
        "bits=+-3",
        "subnet=-7&page=details",
        "page=details&subnet=5&bits=3&net=0.255.0.255&host=0.0.0.0",
        std::string("bits=1\0net=10.0.0.0", 19),
        "\xFF\xFE=\x80",
        "net=10.0.0.0#bits=8",
    };
    links.push_back("net=" + std::string(100000, '1'));
    links.push_back("bits=" + std::string(5000, '0') + "3");
    std::string repeated;
    for (int i = 0; i < 2000; ++i)
        repeated += "&bits=" + std::to_string(i % 9) + "&net=" + std::to_string(i % 300) + ".1.1.1";
    links.push_back(repeated);
    return links;
}

// Whatever the link, the window stays sound and no handler fails; the link it ends with is
// settled once it has been applied again. Not always at once: leaving a field repairs its text,
// and with no subnet to choose the subnet field turns 1 into 0 and anything below 1 into 1.
TEST(SubnetLink, AMalformedLinkLeavesASoundWindow) {
    for (const std::string& link : MalformedLinks()) {
        const std::string shown = link.substr(0, 60);
        Started s(link);
        EXPECT_EQ(fuzz::SubnetViolations(s.f()), std::vector<std::string>{}) << shown;
        EXPECT_TRUE(s.platform.errors.empty()) << shown;
        const std::string again = LinkAfterStart(s.Link());
        EXPECT_EQ(LinkAfterStart(again), again) << shown;
        // And given to a window in use.
        Started inUse(kWholeLinks[3]);
        ApplyLink(inUse.f(), link);
        EXPECT_EQ(fuzz::SubnetViolations(inUse.f()), std::vector<std::string>{}) << "in use: " << shown;
        EXPECT_TRUE(inUse.platform.errors.empty()) << "in use: " << shown;
    }
}

TEST(SubnetLink, LeavingTheSubnetFieldWithNoSubnetToChooseIsNotSettledAtOnce) {
    EXPECT_EQ(LinkAfterStart("subnet=-7"), "net=199.0.0.0&bits=0&host=199.0.0.0&subnet=1&page=main");
    EXPECT_EQ(LinkAfterStart("subnet=1"), kStartLink);
}

}  // namespace
