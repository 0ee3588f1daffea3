// A link applied once the main window has shown, or later to the window in use, as the user's
// clicks and thumb moves: what it shows, the link worked out again from the window, and links
// that are malformed or out of range, which apply as far as they are valid and leave a sound
// window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SliderInvariants.h"
#include "controls/HeadlessPlatform.h"
#include "subnetslider/Link.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"

namespace {

// `subnetslider` started with a link, its main window shown.
struct Started {
    explicit Started(const std::string& link) {
        StartUpWithLink(app, link);
        app.Run();
    }
    TSnform& f() const { return *Snform; }
    std::string Link() const { return LinkOf(f()); }

    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
};

std::string LinkAfterStart(const std::string& link) { return Started(link).Link(); }

const std::string kStartLink = "ip=1.0.0.0&class=8&subnetted=0";

TEST(SliderLink, AppliesAfterFormCreateWithEveryHandler) {
    Started s("ip=192.168.1.77&class=24&subnetted=1&bits=3");
    TSnform& f = s.f();
    EXPECT_EQ(f.ClassSelect->ItemIndex(), 2);
    EXPECT_EQ(f.oct1dec->Caption(), "192");
    EXPECT_EQ(f.oct2bin->Caption(), "10101000");
    EXPECT_EQ(f.oct4dec->Caption(), "77");
    EXPECT_EQ(f.sn4->Caption(), "11100000");
    EXPECT_EQ(f.subnetportion->Caption(), "010");
    EXPECT_EQ(f.hostportion->Caption(), "01101");
    EXPECT_TRUE(f.Status->Visible());
    EXPECT_TRUE(f.BorrowedBits->Enabled());
    EXPECT_TRUE(s.platform.errors.empty());
}

const char* const kWholeLinks[] = {
    "ip=1.0.0.0&class=8&subnetted=0",
    "ip=192.168.1.77&class=24&subnetted=1&bits=3",
    "ip=10.20.30.40&class=8&subnetted=1&bits=12",
    "ip=130.1.2.3&class=16&subnetted=0",
    "ip=126.255.255.255&class=8&subnetted=1&bits=22",
    "ip=223.255.255.255&class=24&subnetted=1&bits=6",
};

TEST(SliderLink, AWholeLinkComesBackAsItWasGiven) {
    for (const char* link : kWholeLinks) EXPECT_EQ(LinkAfterStart(link), link);
}

// A link given to a window in use (the page's address changed while the program runs) is
// played over whatever the window shows: each whole link makes the window it names from every
// window another one made.
TEST(SliderLink, AWholeLinkGivenToAWindowInUseMakesTheWindowItNames) {
    for (const char* from : kWholeLinks) {
        for (const char* to : kWholeLinks) {
            Started s(from);
            ApplyLink(s.f(), to);
            EXPECT_EQ(s.Link(), to) << from << " then " << to;
            EXPECT_EQ(fuzz::SliderViolations(s.f()), std::vector<std::string>{}) << from << " then " << to;
            EXPECT_TRUE(s.platform.errors.empty());
        }
    }
}

// What a partial or out-of-range link makes of the window, told by the window's link.
TEST(SliderLink, PositionsStayWithinTheBarsAndTheRestIsSkipped) {
    const struct {
        const char* link;
        std::string after;
    } cases[] = {
        {"", kStartLink},
        {"#", kStartLink},
        // The class comes first wherever it is written, and sets the first octet's range.
        {"ip=200.0.0.0&class=24", "ip=200.0.0.0&class=24&subnetted=0"},
        {"ip=10.0.0.0&class=24", "ip=192.0.0.0&class=24&subnetted=0"},
        {"ip=999.999.999.999", "ip=126.255.255.255&class=8&subnetted=0"},
        {"ip=-5.-5.0.0", kStartLink},
        {"subnetted=1&bits=99", "ip=1.0.0.0&class=8&subnetted=1&bits=22"},
        {"bits=1&subnetted=1", "ip=1.0.0.0&class=8&subnetted=1&bits=2"},
        {"class=24&subnetted=1&bits=9", "ip=192.0.0.0&class=24&subnetted=1&bits=6"},
        // The bar takes no input while not subnetted.
        {"bits=5", kStartLink},
        {"subnetted=0&bits=5", kStartLink},
        // Skipped: no such class, no such state, not a number, no such key.
        {"class=32", kStartLink},
        {"class=A", kStartLink},
        {"subnetted=2", kStartLink},
        {"subnetted=yes&size=big", kStartLink},
        {"ip=10.0.0", kStartLink},
        {"class=16&class=24", "ip=192.0.0.0&class=24&subnetted=0"},
        {"#ip=%31%30.1.2.3&subnetted=%31", "ip=10.1.2.3&class=8&subnetted=1&bits=2"},
    };
    for (const auto& c : cases) EXPECT_EQ(LinkAfterStart(c.link), c.after) << c.link;
}

std::vector<std::string> MalformedLinks() {
    std::vector<std::string> links = {
        "",
        "#",
        "#ip=",
        "#ip=999.1.1.1",
        "#bits=-5",
        "#bits=99999999999&subnetted=1",
        "ip=-2147483648.2147483647.-1.256",
        "ip=....",
        "ip=1.2.3.4.5",
        "class=-1",
        "class=0",
        "class=%",
        "%",
        "%%",
        "%zz=1",
        "ip=%31%3",
        "subnetted=%00",
        "subnetted=1%00",
        "ip=\xD9\xA1.0.0.0",
        "class=\xEF\xBC\x92\xEF\xBC\x94",
        "=&&=&",
        "ip=10.0.0.0&&&bits",
        "subnetted=1&subnetted=0&subnetted=1&bits=4&bits=40",
        std::string("class=16\0subnetted=1", 20),
        "\xFF\xFE=\x80",
        "ip=10.0.0.0#class=24",
    };
    links.push_back("ip=" + std::string(100000, '9'));
    std::string repeated;
    for (int i = 0; i < 2000; ++i)
        repeated += "&class=" + std::to_string(8 * (i % 4)) + "&subnetted=" + std::to_string(i % 3) +
                    "&bits=" + std::to_string(i % 30) + "&ip=" + std::to_string(i % 260) + ".0.0.1";
    links.push_back(repeated);
    return links;
}

// Whatever the link, the window stays sound and no handler fails, and the link it ends with
// makes the same window again.
TEST(SliderLink, AMalformedLinkLeavesASoundWindow) {
    for (const std::string& link : MalformedLinks()) {
        const std::string shown = link.substr(0, 60);
        Started s(link);
        EXPECT_EQ(fuzz::SliderViolations(s.f()), std::vector<std::string>{}) << shown;
        EXPECT_TRUE(s.platform.errors.empty()) << shown;
        const std::string after = s.Link();
        EXPECT_EQ(LinkAfterStart(after), after) << shown;
        // And given to a window in use.
        Started inUse(kWholeLinks[2]);
        ApplyLink(inUse.f(), link);
        EXPECT_EQ(fuzz::SliderViolations(inUse.f()), std::vector<std::string>{}) << "in use: " << shown;
        EXPECT_TRUE(inUse.platform.errors.empty()) << "in use: " << shown;
    }
}

}  // namespace

namespace {

// The borrowed bits' bar has the keyboard when a link turns subnetting off, which disables it:
// the focus goes on to the next control, so that the next key moves no bar the user cannot use.
TEST(SliderLink, TurningSubnettingOffTakesTheFocusFromTheBorrowedBits) {
    Started s("class=24&subnetted=1&bits=3");
    TSnform& f = s.f();
    f.FocusControl(*f.BorrowedBits, controls::TFocusReason::frMouse);
    ApplyLink(f, "subnetted=0");
    ASSERT_FALSE(f.BorrowedBits->Enabled());
    ASSERT_NE(f.ActiveControl(), nullptr);
    EXPECT_NE(f.ActiveControl(), f.BorrowedBits);
    EXPECT_TRUE(f.ActiveControl()->CanFocus());
    f.ActiveControl()->KeyStroke({controls::TKey::vkRight}, "");
    EXPECT_EQ(f.BorrowedBits->Position(), 3);
}

}  // namespace
