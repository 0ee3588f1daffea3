// The invariants of the tabbed calculator see what is wrong: a sound window breaks none of them,
// and each of a set of faults put into it breaks at least one.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Checker.h"
#include "SubnetInvariants.h"
#include "controls/HeadlessPlatform.h"
#include "subnet/About.h"
#include "subnet/Link.h"
#include "subnet/Main.h"
#include "subnet/PracticeMode.h"
#include "subnet/Startup.h"

namespace {

using controls::TSpinEdit;

// A text written the way a fault would write it: without the handler that would answer it.
void Stage(TSpinEdit& spin, const std::string& text) {
    auto handler = std::move(spin.OnChange);
    spin.OnChange = nullptr;
    spin.SetText(text);
    spin.OnChange = std::move(handler);
}

// Class C 199.0.0.0 with 2 subnet bits: 64 addresses in each of 4 subnets, the second listed.
struct Listed {
    Listed() {
        StartUp(app);
        app.Run();
        f().SubnetBitsSpinEdit->SetValue(2);
        f().TabbedNotebook1->SetPageIndex(1);
        f().SelectASubnetSpinEdit->SetText("2");
    }
    TSubnetForm& f() const { return *SubnetForm; }

    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
};

TEST(SubnetInvariants, SeeEveryFaultPutIntoASoundWindow) {
    {
        const Listed sound;
        ASSERT_EQ(fuzz::SubnetViolations(sound.f()), std::vector<std::string>{});
        ASSERT_EQ(sound.f().SubnetStringGrid->Cells(3, 64), "Broadcast Address");
    }
    const struct {
        const char* fault;
        std::function<void(TSubnetForm&)> put;
    } faults[] = {
        {"a host for the broadcast address", [](TSubnetForm& f) { f.SubnetStringGrid->SetCells(3, 64, "Host"); }},
        {"another subnet listed than chosen", [](TSubnetForm& f) { Stage(*f.SelectASubnetSpinEdit, "3"); }},
        {"an address skipped", [](TSubnetForm& f) { f.SubnetStringGrid->SetCells(1, 30, "199.000.000.095"); }},
        {"a bit flipped",
         [](TSubnetForm& f) { f.SubnetStringGrid->SetCells(2, 2, "11000111 00000000 00000000 01000000 "); }},
        {"a row numbered from 0", [](TSubnetForm& f) { f.SubnetStringGrid->SetCells(0, 1, "0"); }},
        {"the last address left out", [](TSubnetForm& f) { f.SubnetStringGrid->SetRowCount(64); }},
        {"the wrong status line",
         [](TSubnetForm& f) {
             f.SubnetDetailsTopLabel->SetCaption("No subnets to display or subnet choice set at 0.");
         }},
        {"a choice beyond the subnets", [](TSubnetForm& f) { f.SelectASubnetSpinEdit->SetMaxValue(5); }},
        {"hosts per subnet miscounted", [](TSubnetForm& f) { f.NumberOfHostsPerSubnetEdit->SetText("64"); }},
        {"usable subnets miscounted", [](TSubnetForm& f) { f.UseableSubnetsEdit->SetText("4"); }},
        {"usable hosts without commas", [](TSubnetForm& f) { f.UseableHostsEdit->SetText("1,24"); }},
        {"subnets miscounted", [](TSubnetForm& f) { f.NumberOfSubnetsEdit->SetText("3"); }},
        {"the about box shown modelessly", [](TSubnetForm&) { AboutBox->Show(); }},
    };
    for (const auto& fault : faults) {
        const Listed listed;
        fault.put(listed.f());
        EXPECT_NE(fuzz::SubnetViolations(listed.f()), std::vector<std::string>{}) << fault.fault;
    }
}

// A choice out of range keeps the list shown before it; a list so kept is judged as the list of
// the subnet it shows.
TEST(SubnetInvariants, JudgeAListKeptUnderAChoiceOutOfRange) {
    const Listed listed;
    TSubnetForm& f = listed.f();
    f.SelectASubnetSpinEdit->SetText("-3");
    ASSERT_EQ(f.SubnetDetailsTopLabel->Caption(), "No subnets to display or subnet choice set at 0.");
    ASSERT_EQ(f.SubnetStringGrid->Cells(1, 1), "199.000.000.064");
    EXPECT_EQ(fuzz::SubnetViolations(f), std::vector<std::string>{});

    f.SubnetStringGrid->SetCells(3, 64, "Host");
    EXPECT_NE(fuzz::SubnetViolations(f), std::vector<std::string>{});
    f.SubnetStringGrid->SetCells(3, 64, "Broadcast Address");
    f.SubnetStringGrid->SetCells(1, 1, "199.000.000.065");  // no subnet starts there
    EXPECT_NE(fuzz::SubnetViolations(f), std::vector<std::string>{});
}

// Practising a class B exercise: the mask and the four counts asked, the mask typed wrong.
struct Practising {
    Practising() {
        StartUp(app);
        app.Run();
        app.Dispatch(
            [this] { ApplyLink(f(), "practice&net=172.16.0.0&bits=4&host=172.16.5.9&subnet=3&ask=mask,counts"); });
        app.Dispatch([this] { f().SubnetMaskEdit->EditText("255.255.0.x", 0); });
    }
    TSubnetForm& f() const { return *SubnetForm; }
    std::vector<std::string> Violations() const {
        fuzz::Checker check;
        fuzz::CheckSubnet(f(), check);
        fuzz::CheckSubnetLink(f(), check);
        return check.violations;
    }

    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
};

// An asked field holds whatever the student types, and the results' rules go on holding for the
// program's results kept aside, also when the student changes the inputs and checks.
TEST(SubnetInvariants, JudgeAnAskedFieldAsTheStudentsAndTheRestAsDesigned) {
    {
        Practising sound;
        ASSERT_TRUE(sound.f().Practice->Active());
        ASSERT_EQ(sound.f().NumberOfSubnetsEdit->Text(), "");
        EXPECT_EQ(sound.Violations(), std::vector<std::string>{});
        sound.app.Dispatch([&] { sound.f().SubnetBitsSpinEdit->EditText("6", 1); });
        sound.app.Dispatch([&] { sound.f().SubnetBitsSpinEdit->FocusLost(); });
        sound.app.Dispatch([&] { sound.f().CheckButton->Click(); });
        ASSERT_EQ(sound.f().Practice->Checked(), 5);
        EXPECT_EQ(sound.f().SubnetMaskEdit->Text(), "255.255.0.x");
        EXPECT_EQ(sound.Violations(), std::vector<std::string>{});
    }
    const struct {
        const char* fault;
        std::function<void(TSubnetForm&)> put;
    } faults[] = {
        {"an asked field left read-only", [](TSubnetForm& f) { f.UseableHostsEdit->SetReadOnly(true); }},
        {"a field not asked opened", [](TSubnetForm& f) { f.NetworkClassEdit->SetReadOnly(false); }},
        {"a result not asked miscounted", [](TSubnetForm& f) { f.SubnetBitsAvailableEdit->SetText("13"); }},
        {"Check hidden while practising", [](TSubnetForm& f) { f.CheckButton->SetVisible(false); }},
        {"the Practice button shown while practising", [](TSubnetForm& f) { f.PracticeButton->SetVisible(true); }},
        {"practice stopped with a field left open",
         [](TSubnetForm& f) {
             f.Practice->Stop();
             f.SubnetMaskEdit->SetReadOnly(false);
         }},
        {"practice stopped with its controls left",
         [](TSubnetForm& f) {
             f.Practice->Stop();
             f.ScoreLabel->SetVisible(true);
         }},
    };
    for (const auto& fault : faults) {
        const Practising practising;
        fault.put(practising.f());
        EXPECT_NE(practising.Violations(), std::vector<std::string>{}) << fault.fault;
    }
}

}  // namespace
