// The slider calculator in each language: every text of its three windows and its menu
// translated, and a caption of each window as the catalogue has it.
#include <gtest/gtest.h>

#include "SliderFixture.h"
#include "tests/ShownTexts.h"

namespace {

shown::Texts ShownAtStart() {
    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
    StartUp(app);
    app.Run();
    return shown::Of(app);
}

TEST(SliderTranslatedTest, EveryWindowShowsItsTextsInEachLanguage) {
    const struct {
        const char* locale;
        const char* catalogue;
        std::set<std::string> keptAsIs;
        const char* file;   // the main window's first menu
        const char* close;  // the help window's button
        const char* about;  // the about window's title
    } languages[] = {
        {"de_DE.UTF-8", "de", {}, "Datei", "Schließen", "Über diesen Subnetzrechner"},
        {"es_ES.UTF-8", "es", {}, "Archivo", "Cerrar", "Acerca de esta calculadora de subredes"},
        {"pt_BR.UTF-8", "pt_BR", {}, "Arquivo", "Fechar", "Sobre esta calculadora de sub-redes"},
        {"fr_FR.UTF-8", "fr", {}, "Fichier", "Fermer", "À propos de ce calculateur de sous-réseaux"},
        {"zh_CN.UTF-8", "zh_CN", {}, "文件", "关闭", "关于本子网计算器"},
    };
    const shown::Texts english = ShownAtStart();
    for (const auto& l : languages) {
        SCOPED_TRACE(l.catalogue);
        shown::Texts translated;
        {
            shown::LanguageRun run(l.locale, l.catalogue);
            translated = ShownAtStart();
        }
        shown::ExpectTranslated(english, translated, l.keptAsIs);
        EXPECT_EQ(translated.at("Snform/menu/File1"), l.file);
        EXPECT_EQ(translated.at("/BriefHelp/Button1.caption"), l.close);
        EXPECT_EQ(translated.at("/aboutform.caption"), l.about);
    }
}

}  // namespace
