// The invariants of the slider calculator see what is wrong with its counts: a sound window
// breaks none of them, and each of a set of faults put into it breaks at least one.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SliderInvariants.h"
#include "subnetslider/Link.h"
#include "subnetslider/PracticeMode.h"
#include "controls/HeadlessPlatform.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"

namespace {

// Class /24, subnetting on, 2 bits borrowed: 4 subnets of 64 addresses.
struct Subnetted {
    Subnetted() {
        StartUp(app);
        app.Run();
        Snform->ClassSelect->ClickItem(2);
        Snform->Subnetted->Click();
    }

    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
};

TEST(SliderInvariants, SeeEveryFaultPutIntoTheCounts) {
    {
        const Subnetted sound;
        ASSERT_EQ(fuzz::SliderViolations(*Snform), std::vector<std::string>{});
        ASSERT_EQ(Snform->totalusablehostsno->Caption(), "124");
    }
    const struct {
        const char* fault;
        std::function<void(TSnform&)> put;
    } faults[] = {
        {"usable subnets named without their spaces",
         [](TSnform& f) { f.usablesubnets->SetCaption("Usable subnets"); }},
        {"hosts named per subnet", [](TSnform& f) { f.totalhosts->SetCaption("Number of hosts per subnet"); }},
        {"usable hosts named without the trailing space",
         [](TSnform& f) { f.totalusablehosts->SetCaption("Total Usable hosts"); }},
        {"subnets counted without subnetting", [](TSnform& f) { f.totalsubnetsno->SetCaption("1"); }},
        {"usable subnets counted with the first and the last", [](TSnform& f) { f.useablesubnetsno->SetCaption("4"); }},
        {"hosts counted with the borrowed bits", [](TSnform& f) { f.totalhostsno->SetCaption("256"); }},
        {"usable hosts of one subnet", [](TSnform& f) { f.usablehostsno->SetCaption("64"); }},
        {"usable hosts of every subnet", [](TSnform& f) { f.totalusablehostsno->SetCaption("248"); }},
    };
    for (const auto& fault : faults) {
        const Subnetted subnetted;
        fault.put(*Snform);
        EXPECT_NE(fuzz::SliderViolations(*Snform), std::vector<std::string>{}) << fault.fault;
    }
}

// A task being practised, the window's link the task's; faults put into the strip or the
// link are seen.
TEST(SliderInvariants, SeeFaultsPutIntoPractice) {
    const auto violations = [](const Subnetted&) {
        fuzz::Checker check;
        fuzz::CheckSlider(*Snform, check);
        fuzz::CheckSliderLink(*Snform, check);
        return check.violations;
    };
    const auto practising = [](Subnetted& s) {
        s.app.Dispatch([] { ApplyLink(*Snform, "practice&task=host&net=192.168.1.0&bits=2&subnet=1&host=7"); });
    };
    {
        Subnetted sound;
        practising(sound);
        ASSERT_TRUE(Snform->Practice->Active());
        ASSERT_EQ(violations(sound), std::vector<std::string>{});
    }
    const struct {
        const char* fault;
        bool practise;
        std::function<void(TSnform&)> put;
    } faults[] = {
        {"the strip left shown after practice", false, [](TSnform& f) { f.PracticePanel->SetVisible(true); }},
        {"a task left in the hidden strip", false, [](TSnform& f) { f.TaskLabel->SetCaption("set host 7"); }},
        {"the strip hidden while practising", true, [](TSnform& f) { f.PracticePanel->SetVisible(false); }},
        {"another task's sentence", true, [](TSnform& f) { f.TaskLabel->SetCaption("Set the class of 150"); }},
        {"the strip below the window", true, [](TSnform& f) { f.PracticePanel->SetTop(f.ClientHeight()); }},
        // The sliders' link while practising would hold the answer once it is set.
        {"the link of the sliders", true, [](TSnform& f) { f.Practice->Stop(); f.PracticePanel->SetVisible(true); }},
    };
    for (const auto& fault : faults) {
        Subnetted subnetted;
        if (fault.practise) practising(subnetted);
        fault.put(*Snform);
        EXPECT_NE(violations(subnetted), std::vector<std::string>{}) << fault.fault;
    }
}

}  // namespace
