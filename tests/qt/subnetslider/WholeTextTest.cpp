// Every text of the slider calculator's windows whole in every language the build has a
// catalogue for: the main window with subnetting off and on, its menu bar, the help and the
// about window, and the practice strip over tasks of every kind, as Qt draws them in the real
// fonts.

#include <gtest/gtest.h>

#include <algorithm>

#include "subnetslider/PracticeMode.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"
#include "subnetslider/Unit2.h"
#include "subnetslider/Unit3.h"
#include "tests/qt/ProgramWindows.h"
#include "tests/qt/WholeTexts.h"

namespace {

using SliderTexts = WholeTextsInLanguage;

TEST_P(SliderTexts, EveryWindowShowsItsTextsWhole) {
    const ProgramWindows program(StartUp);
    TSnform& f = *Snform;
    f.Show();
    f.ClassSelect->SetItemIndex(2);
    Look("subnetting off", program.main());
    // Host 13 of subnet 0, not usable: the commentary under the bits has its longest texts.
    f.Subnetted->SetState(controls::TCheckBoxState::cbChecked);
    f.BorrowedBits->SetPosition(3);
    f.FourthOctet->SetPosition(13);
    Look("subnetted", program.main());
    BriefHelp->Show();
    Look("help", *program.windows[1]);
    aboutform->Show();
    Look("about", *program.windows[2]);
    aboutform->Hide();
    // Tasks of the hardest level, whose wording is the longest, each checked unanswered: a
    // series with a seed, so that a fault names the same task each run.
    f.Practice->Start(practice::TSeries{.seed = 1, .level = {practice::TClasses::All, practice::TBitSize::Large}});
    ASSERT_TRUE(program.Widget(program.main(), "TaskLabel").isVisibleTo(&program.main()));
    for (int task = 0; task < 12; ++task) {
        f.Practice->Check();
        Look("practising", program.main());
        f.Practice->Next();
    }
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    EXPECT_TRUE(faults.empty()) << Faults();
}

INSTANTIATE_TEST_SUITE_P(Languages, SliderTexts, testing::ValuesIn(LanguagesToCheck(LINGUAS_FILE)),
                         [](const testing::TestParamInfo<std::string>& language) { return language.param; });

}  // namespace
