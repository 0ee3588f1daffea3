// The slider calculator in German: every text of its three windows and its menu translated.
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

TEST(SliderTranslatedTest, EveryWindowShowsItsTextsInGerman) {
    const shown::Texts english = ShownAtStart();
    shown::Texts german;
    {
        shown::GermanRun run;
        german = ShownAtStart();
    }
    shown::ExpectTranslated(english, german, {});
    EXPECT_EQ(german.at("Snform/menu/File1"), "Datei");
    EXPECT_EQ(german.at("/BriefHelp/Button1.caption"), "Schließen");
}

}  // namespace
