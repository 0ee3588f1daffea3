// The tabbed calculator in German: every text of every window translated, and the counts
// grouped as German groups them, with the same inputs as in English.
#include <gtest/gtest.h>

#include <optional>

#include "SubnetFixture.h"
#include "tests/ShownTexts.h"

namespace {

// Both pages shown, a subnet listed, and every window's texts as they then stand.
shown::Texts ShownAfterUse() {
    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
    StartUp(app);
    app.Run();
    TSubnetForm& f = *SubnetForm;
    f.IPSpinEdit1->SetValue(10);
    f.SubnetBitsSpinEdit->SetValue(2);
    f.SelectASubnetSpinEdit->SetValue(2);
    f.TabbedNotebook1->SetPageIndex(1);
    AboutBox->OnShow(*AboutBox);
    return shown::Of(app);
}

TEST(SubnetTranslatedTest, EveryWindowShowsItsTextsInGerman) {
    const shown::Texts english = ShownAfterUse();
    shown::Texts german;
    {
        shown::GermanRun run;
        german = ShownAfterUse();
    }
    // German writes these as English does.
    shown::ExpectTranslated(english, german, {"Host", "Details", "Version 1.0.5", "OK"});
    EXPECT_EQ(german.at("/SubnetForm/Panel1/ExitButton.caption"), "Ende");
    EXPECT_EQ(german.at("/AboutBox.caption"), "Über Subnetzrechner");
}

TEST(SubnetTranslatedTest, CountsGroupTheirDigitsAsTheLanguageDoes) {
    const struct {
        bool german;
        const char* allHosts;  // class A, no subnet bits
        const char* hostsPerSubnet;  // and with 2
    } cases[] = {{false, "16,777,216", "4,194,302"}, {true, "16.777.216", "4.194.302"}};
    for (const auto& c : cases) {
        std::optional<shown::GermanRun> run;
        if (c.german) run.emplace();
        controls::HeadlessPlatform platform;
        controls::TApplication app{platform};
        StartUp(app);
        app.Run();
        TSubnetForm& f = *SubnetForm;
        f.IPSpinEdit1->SetValue(10);
        f.SubnetBitsSpinEdit->SetValue(0);
        EXPECT_EQ(f.UseableHostsEdit->Text(), c.allHosts) << c.german;
        f.SubnetBitsSpinEdit->SetValue(2);
        EXPECT_EQ(f.NumberOfHostsPerSubnetEdit->Text(), c.hostsPerSubnet) << c.german;
        // The list reads its count back from the grouped figure: all 256 rows, and the heading.
        f.SelectASubnetSpinEdit->SetValue(2);
        f.TabbedNotebook1->SetPageIndex(1);
        EXPECT_EQ(f.SubnetStringGrid->RowCount(), 257) << c.german;
    }
}

}  // namespace
