// The seed corpus says what it means: read by the fuzz target's own decoder, the worked examples
// end where the examples do, and every action of every seed leaves the window sound.

#include <gtest/gtest.h>

#include "FuzzInput.h"
#include "Seeds.h"
#include "SubnetActions.h"
#include "SubnetInvariants.h"
#include "controls/HeadlessPlatform.h"
#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

namespace {

// A started program that has been through one seed, as the fuzz target runs it.
class Played {
public:
    explicit Played(const fuzz::Seed& seed) {
        platform.onModal = [](controls::TForm&) { AboutBox->OKButton->Click(); };
        StartUp(application);
        application.Run();
        fuzz::FuzzInput input(seed.data(), seed.size());
        while (!input.Done()) {
            fuzz::ApplySubnetAction(input, *SubnetForm);
            for (const auto& v : fuzz::SubnetViolations(*SubnetForm)) broken.push_back(v);
        }
    }
    TSubnetForm& form() const { return *SubnetForm; }

    controls::HeadlessPlatform platform;
    controls::TApplication application{platform};
    std::vector<std::string> broken;
};

TEST(SubnetSeeds, EverySeedKeepsTheWindowSound) {
    const auto seeds = fuzz::SubnetSeeds();
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const Played played(seeds[i]);
        EXPECT_EQ(played.broken, std::vector<std::string>{}) << "seed " << i;
        EXPECT_EQ(played.platform.errors, std::vector<std::string>{}) << "seed " << i;
    }
}

TEST(SubnetSeeds, TheWorkedExamplesEndWhereTheyShould) {
    const auto seeds = fuzz::SubnetSeeds();
    const Played classC(seeds[1]);  // 199.0.0.0, 2 bits, host 199.0.0.77, subnet 2 listed
    EXPECT_EQ(classC.form().HostNetworkPortionInDecimalEdit->Text(), "199.000.000.064");
    EXPECT_EQ(classC.form().HostHostPortionInDecimalEdit->Text(), "000.000.000.013");
    EXPECT_EQ(classC.form().TabbedNotebook1->PageIndex(), 1);
    EXPECT_EQ(classC.form().SubnetStringGrid->Cells(1, 1), "199.000.000.064");
    EXPECT_EQ(classC.form().SubnetStringGrid->Cells(3, 64), "Broadcast Address");

    const Played classB(seeds[2]);  // 150.10.0.0, 4 bits, host 150.10.37.200
    EXPECT_EQ(classB.form().HostNetworkPortionInDecimalEdit->Text(), "150.010.032.000");
    EXPECT_EQ(classB.form().HostHostPortionInDecimalEdit->Text(), "000.000.005.200");

    const Played classA(seeds[3]);  // 10.0.0.0, 22 bits, host 10.0.0.7, the last subnet listed
    EXPECT_EQ(classA.form().HostHostPortionInDecimalEdit->Text(), "000.000.000.003");
    EXPECT_EQ(classA.form().SelectASubnetSpinEdit->Text(), "4194304");
    EXPECT_EQ(classA.form().SubnetStringGrid->Cells(1, 1), "010.255.255.252");
    EXPECT_EQ(classA.form().SubnetStringGrid->Cells(3, 4), "Reserved Subnet. DO NOT USE");
}

}  // namespace
