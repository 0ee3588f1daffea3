// The seed corpus says what it means: read by the fuzz target's own decoder, the worked examples
// end where the examples do, and every action of every seed leaves the window sound.

#include <gtest/gtest.h>

#include <set>

#include "FuzzInput.h"
#include "ModelActions.h"
#include "ModelInvariants.h"
#include "PlayInput.h"
#include "Seeds.h"
#include "SubnetInvariants.h"
#include "controls/HeadlessPlatform.h"
#include "subnet/About.h"
#include "subnet/Link.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

namespace {

// A started program that has been through one seed, as the fuzz target runs it.
class Played {
public:
    explicit Played(const fuzz::Seed& seed) {
        StartUp(application);
        application.Run();
        fuzz::ModelSession session(application, [](std::string_view link) { ApplyLink(*SubnetForm, link); });
        fuzz::FuzzInput input(seed.data(), seed.size());
        fuzz::ModelMemory memory;
        fuzz::PlayInput(platform, input,
                        {.act = [&](fuzz::FuzzInput& in) {
                             fuzz::FuzzInput peek = in;
                             kinds.insert(peek.Below(static_cast<int>(fuzz::ModelAction::Count)));
                             fuzz::ApplyModelAction(in, session);
                         },
                         .checked =
                             [&](int) {
                                 fuzz::Checker check;
                                 fuzz::CheckModel(session.targets, memory, check);
                                 fuzz::CheckAnnounced(platform.announced, check);
                                 fuzz::CheckViewport(session.viewport, check);
                                 fuzz::CheckSubnet(*SubnetForm, check);
                                 for (const auto& v : check.violations) broken.push_back(v);
                             },
                         .close = [](controls::TForm&) { AboutBox->OKButton->Click(); }});
        fuzz::Checker end;
        fuzz::CheckSpoken(session.targets, end);
        fuzz::CheckSubnetLink(*SubnetForm, end);
        broken.insert(broken.end(), end.violations.begin(), end.violations.end());
    }
    TSubnetForm& form() const { return *SubnetForm; }

    controls::HeadlessPlatform platform;
    controls::TApplication application{platform};
    std::vector<std::string> broken;
    std::set<int> kinds;  // of the actions done
};

TEST(SubnetSeeds, EverySeedKeepsTheWindowSound) {
    const auto seeds = fuzz::SubnetSeeds();
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const Played played(seeds[i]);
        EXPECT_EQ(played.broken, std::vector<std::string>{}) << "seed " << i;
        EXPECT_EQ(played.platform.errors, std::vector<std::string>{}) << "seed " << i;
    }
}

TEST(SubnetSeeds, TheSeedsDoEveryKindOfActionButTheBarsAndTheMenus) {
    std::set<int> kinds;
    for (const auto& seed : fuzz::SubnetSeeds()) kinds.merge(Played(seed).kinds);
    for (int kind = 0; kind < static_cast<int>(fuzz::ModelAction::Count); ++kind) {
        // The tabbed calculator has no scroll bar, radio group nor menu bar.
        const auto action = static_cast<fuzz::ModelAction>(kind);
        const bool has = action != fuzz::ModelAction::Bar && action != fuzz::ModelAction::ClickItem &&
                         action != fuzz::ModelAction::Menu;
        EXPECT_EQ(kinds.contains(kind), has) << "action " << kind;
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

    // 199.0.0.5, 2 bits, subnet 2: the list starts from the classful network, the host bits of
    // the address entered cleared, so that the subnets it lists are the network's own.
    const Played hostBits(seeds[7]);
    EXPECT_EQ(hostBits.form().SubnetStringGrid->Cells(1, 1), "199.000.000.064");
}

TEST(SubnetSeeds, TheMainWindowTakesNoInputWhileTheAboutBoxIsUp) {
    const Played about(fuzz::SubnetSeeds()[15]);
    EXPECT_EQ(about.platform.modalRuns, 3);
    EXPECT_FALSE(AboutBox->Visible()) << "closed by the user once the input ran out";
    EXPECT_EQ(about.form().IPSpinEdit1->Text(), "199");
    EXPECT_FALSE(about.platform.terminated) << "Exit was pressed only while the box was up";
    EXPECT_EQ(about.form().TabbedNotebook1->PageIndex(), 1) << "the page turned once the box was closed";
}

}  // namespace
