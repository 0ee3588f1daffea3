// Every text of subnet's windows whole in every language the build has a catalogue for: the
// main page, Subnet Details, the about box and the bar while practising, as Qt draws them in
// the real fonts.

#include <gtest/gtest.h>

#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/PracticeMode.h"
#include "subnet/Startup.h"
#include "tests/qt/ProgramWindows.h"
#include "tests/qt/WholeTexts.h"

namespace {

using SubnetTexts = WholeTextsInLanguage;

TEST_P(SubnetTexts, EveryWindowShowsItsTextsWhole) {
    const ProgramWindows program(StartUp);
    const QWidget& main = program.main();
    const QWidget& about = *program.Widget("ProductName").window();
    SubnetForm->Show();
    // The worked example, so that every output and the list have their figures.
    SubnetForm->SubnetBitsSpinEdit->SetValue(2);
    SubnetForm->HostSpinEdit4->SetValue(77);
    SubnetForm->TabbedNotebook1->SetPageIndex(0);
    Look("Main", main);
    SubnetForm->SelectASubnetSpinEdit->SetValue(2);
    SubnetForm->TabbedNotebook1->SetPageIndex(1);
    Look("Subnet Details", main);
    AboutBox->Show();
    Look("about", about);
    AboutBox->Hide();
    SubnetForm->TabbedNotebook1->SetPageIndex(0);
    SubnetForm->Practice->StartNew();
    SubnetForm->Practice->Check();
    Look("practising", main);
    SubnetForm->TabbedNotebook1->SetPageIndex(1);
    Look("practising, Subnet Details", main);
    EXPECT_TRUE(faults.empty()) << Faults();
}

INSTANTIATE_TEST_SUITE_P(Languages, SubnetTexts, testing::ValuesIn(LanguagesToCheck(LINGUAS_FILE)),
                         [](const testing::TestParamInfo<std::string>& language) { return language.param; });

}  // namespace
