// The tabbed calculator in each language: every text of every window translated, a caption of
// each window as the catalogue has it, and the counts grouped as the language groups them, with
// the same inputs as in English.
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

struct Language {
    const char* locale;
    const char* catalogue;
    std::set<std::string> keptAsIs;  // texts the language writes as English does
    const char* exit;                // the main window's button
    const char* about;               // the about box's title
    const char* subroutines;         // the hidden helper window's title
};

const Language kLanguages[] = {
    {"de_DE.UTF-8", "de", {"Host", "Details", "Version 1.0.5", "OK"}, "Ende", "Über Subnetzrechner", "Allgemeine Unterprogramme"},
    {"es_ES.UTF-8", "es", {"Host"}, "Salir", "Acerca de Calculadora de subredes", "Subrutinas generales"},
    {"pt_BR.UTF-8", "pt_BR", {"Host", "OK"}, "Sair", "Sobre Calculadora de sub-redes", "Sub-rotinas gerais"},
    {"fr_FR.UTF-8", "fr", {"Version 1.0.5", "OK"}, "Sortir",
     "À propos de Calcul de sous-réseaux", "Sous-programmes généraux"},
    {"zh_CN.UTF-8", "zh_CN", {}, "退出", "关于子网计算器", "通用子程序"},
};

TEST(SubnetTranslatedTest, EveryWindowShowsItsTextsInEachLanguage) {
    const shown::Texts english = ShownAfterUse();
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.catalogue);
        shown::Texts translated;
        {
            shown::LanguageRun run(l.locale, l.catalogue);
            translated = ShownAfterUse();
        }
        shown::ExpectTranslated(english, translated, l.keptAsIs);
        EXPECT_EQ(translated.at("/SubnetForm/Panel1/ExitButton.caption"), l.exit);
        EXPECT_EQ(translated.at("/AboutBox.caption"), l.about);
        EXPECT_EQ(translated.at("/GeneralSubroutines.caption"), l.subroutines);
    }
}

TEST(SubnetTranslatedTest, CountsGroupTheirDigitsAsTheLanguageDoes) {
    const struct {
        const char* locale;  // none for the design's English
        const char* catalogue;
        const char* allHosts;        // class A, no subnet bits
        const char* hostsPerSubnet;  // and with 2
    } cases[] = {
        {nullptr, "en", "16,777,216", "4,194,302"},
        {"de_DE.UTF-8", "de", "16.777.216", "4.194.302"},
        {"es_ES.UTF-8", "es", "16.777.216", "4.194.302"},
        {"pt_BR.UTF-8", "pt_BR", "16.777.216", "4.194.302"},
        // A narrow no-break space, which keeps a count on one line.
        {"fr_FR.UTF-8", "fr", "16\u202F777\u202F216", "4\u202F194\u202F302"},
        {"zh_CN.UTF-8", "zh_CN", "16,777,216", "4,194,302"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.catalogue);
        std::optional<shown::LanguageRun> run;
        if (c.locale) run.emplace(c.locale, c.catalogue);
        controls::HeadlessPlatform platform;
        controls::TApplication app{platform};
        StartUp(app);
        app.Run();
        TSubnetForm& f = *SubnetForm;
        f.IPSpinEdit1->SetValue(10);
        f.SubnetBitsSpinEdit->SetValue(0);
        EXPECT_EQ(f.UseableHostsEdit->Text(), c.allHosts);
        f.SubnetBitsSpinEdit->SetValue(2);
        EXPECT_EQ(f.NumberOfHostsPerSubnetEdit->Text(), c.hostsPerSubnet);
        // The list reads its count back from the grouped figure: all 256 rows, and the heading.
        f.SelectASubnetSpinEdit->SetValue(2);
        f.TabbedNotebook1->SetPageIndex(1);
        EXPECT_EQ(f.SubnetStringGrid->RowCount(), 257);
    }
}

}  // namespace
