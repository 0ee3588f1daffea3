// The seed corpus says what it means: read by the fuzz target's own decoder, the worked examples
// end where the examples do, and every action of every seed leaves the window sound.

#include <gtest/gtest.h>

#include <set>

#include "FuzzInput.h"
#include "ModelActions.h"
#include "ModelInvariants.h"
#include "PlayInput.h"
#include "Seeds.h"
#include "SliderInvariants.h"
#include "controls/HeadlessPlatform.h"
#include "subnetslider/Link.h"
#include "subnetslider/PracticeMode.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"

namespace {

// A started program that has been through one seed, as the fuzz target runs it.
class Played {
public:
    explicit Played(const fuzz::Seed& seed) {
        StartUp(application);
        application.Run();
        fuzz::ModelSession session(application, [](std::string_view link) { ApplyLink(*Snform, link); });
        fuzz::FuzzInput input(seed.data(), seed.size());
        fuzz::ModelMemory memory;
        fuzz::PlayInput(platform, input,
                        {.act = [&](fuzz::FuzzInput& in) {
                             fuzz::FuzzInput peek = in;
                             kinds.insert(peek.Below(static_cast<int>(fuzz::ModelAction::Count)));
                             fuzz::ApplyModelAction(in, session);
                         },
                         .checked = [&](int) {
                             fuzz::Checker check;
                             fuzz::CheckModel(session.targets, memory, check);
                             fuzz::CheckAnnounced(platform.announced, check);
                             fuzz::CheckViewport(session.viewport, check);
                             fuzz::CheckSlider(*Snform, check);
                             for (const auto& v : check.violations) broken.push_back(v);
                         }});
        fuzz::Checker end;
        fuzz::CheckSpoken(session.targets, end);
        fuzz::CheckSliderLink(*Snform, end);
        broken.insert(broken.end(), end.violations.begin(), end.violations.end());
    }
    TSnform& f() const { return *Snform; }

    controls::HeadlessPlatform platform;
    controls::TApplication application{platform};
    std::vector<std::string> broken;
    std::set<int> kinds;  // of the actions done
};

TEST(SliderSeeds, EverySeedKeepsTheWindowSound) {
    const auto seeds = fuzz::SliderSeeds();
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const Played played(seeds[i]);
        EXPECT_EQ(played.broken, std::vector<std::string>{}) << "seed " << i;
        EXPECT_EQ(played.platform.errors, std::vector<std::string>{}) << "seed " << i;
    }
}

TEST(SliderSeeds, TheSeedsDoEveryKindOfActionTheWindowsTake) {
    std::set<int> kinds;
    for (const auto& seed : fuzz::SliderSeeds()) kinds.merge(Played(seed).kinds);
    for (int kind = 0; kind < static_cast<int>(fuzz::ModelAction::Count); ++kind) {
        // The slider calculator has no edit, spin edit, notebook nor grid.
        const auto action = static_cast<fuzz::ModelAction>(kind);
        const bool has = action != fuzz::ModelAction::Text && action != fuzz::ModelAction::Paste &&
                         action != fuzz::ModelAction::Drop && action != fuzz::ModelAction::EditText &&
                         action != fuzz::ModelAction::Select && action != fuzz::ModelAction::Step &&
                         action != fuzz::ModelAction::Tab && action != fuzz::ModelAction::Delete &&
                         action != fuzz::ModelAction::Press && action != fuzz::ModelAction::Utf16Text &&
                         action != fuzz::ModelAction::Cell;
        EXPECT_EQ(kinds.contains(kind), has) << "action " << kind;
    }
}

TEST(SliderSeeds, TheWorkedExamplesEndWhereTheyShould) {
    const auto seeds = fuzz::SliderSeeds();
    const Played example1(seeds[1]);  // /24, 2 bits borrowed, subnetted
    EXPECT_EQ(example1.f().sn4->Caption(), "11000000");
    EXPECT_EQ(example1.f().totalusablehostsno->Caption(), "124");
    EXPECT_EQ(example1.f().thishost->Caption(), "Network address ");

    const Played example2(seeds[2]);  // the same, not subnetted
    EXPECT_EQ(example2.f().sn4->Caption(), "00000000");
    EXPECT_FALSE(example2.f().BorrowedBits->Enabled());
    EXPECT_EQ(example2.f().BorrowedBits->Position(), 2);

    const Played classB(seeds[7]);  // /16, octets 10 and 200, 4 bits borrowed
    EXPECT_EQ(classB.f().subnetportion->Caption(), "0000");
    EXPECT_EQ(classB.f().hostportion->Caption(), "101011001000");
    EXPECT_EQ(classB.f().thishost->Caption(), "Host number 2760");

    const Played menus(seeds[15]);  // help and about shown and closed again, then Exit
    EXPECT_TRUE(menus.platform.terminated);
    EXPECT_GE(menus.f().Width(), 500);

    const Played practised(seeds[18]);  // practice by link and menu, the sliders moved, then Stop
    EXPECT_FALSE(practised.f().Practice->Active());
    EXPECT_EQ(LinkOf(practised.f()), "ip=1.0.0.0&class=8&subnetted=0");
    EXPECT_FALSE(practised.f().PracticePanel->Visible());
}

}  // namespace
