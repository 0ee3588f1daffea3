// A link given at start-up shows in the real window: applied as the window shows, after it has
// initialised itself, so start-up's values do not overwrite it; its counts grouped as the
// language groups them.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "subnet/Main.h"
#include "controls/Translation.h"
#include "subnet/Startup.h"
#include "tests/qt/ProgramWindows.h"

namespace {

void StartUpWithTheLink(controls::TApplication& application) {
    StartUpWithLink(application, "#net=172.16.0.0&bits=4&host=172.16.200.9&subnet=3&page=details");
}

TEST(SubnetLinkWindow, ShowsTheLinksSituationOnceShown) {
    const ProgramWindows program(StartUpWithTheLink);
    EXPECT_EQ(program.Widget<QAbstractSpinBox>("IPSpinEdit1").text().toStdString(), "1") << "as designed until shown";
    SubnetForm->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.main()));
    EXPECT_EQ(program.Widget<QAbstractSpinBox>("IPSpinEdit1").text().toStdString(), "172");
    EXPECT_EQ(program.Widget<QAbstractSpinBox>("HostSpinEdit3").text().toStdString(), "200");
    EXPECT_EQ(program.Widget<QLineEdit>("NetworkClassEdit").text().toStdString(), "B");
    EXPECT_EQ(program.Widget<QLineEdit>("SubnetMaskEdit").text().toStdString(), "255.255.240.000");
    EXPECT_EQ(program.Widget<QAbstractSpinBox>("SelectASubnetSpinEdit").text().toStdString(), "3");
    EXPECT_EQ(program.Widget("TabbedNotebook1").findChild<QTabBar*>()->currentIndex(), 1);
    EXPECT_TRUE(program.platform.errors.empty());
}

// The counts as the window's edits show them: grouped by the language's separator (English
// needs no catalogue, and finds none).
TEST(SubnetLinkWindow, ShowsTheCountsGroupedAsTheLanguageGroupsThem) {
    const struct {
        const char* language;
        const char* usableHosts;
        const char* hostsPerSubnet;
    } cases[] = {{"en", "16,777,216", "4,194,302"}, {"de", "16.777.216", "4.194.302"}};
    for (const auto& c : cases) {
        controls::UseCatalogueFrom({CATALOGUE_DIR}, {c.language}, TRANSLATION_DOMAIN);
        const ProgramWindows program([](controls::TApplication& application) {
            StartUpWithLink(application, "#net=10.0.0.0&bits=0&host=10.1.2.3");
        });
        SubnetForm->Show();
        EXPECT_EQ(program.Widget<QLineEdit>("UseableHostsEdit").text().toStdString(), c.usableHosts) << c.language;
        SubnetForm->SubnetBitsSpinEdit->SetValue(2);
        EXPECT_EQ(program.Widget<QLineEdit>("NumberOfHostsPerSubnetEdit").text().toStdString(), c.hostsPerSubnet)
            << c.language;
    }
    controls::SetTranslation("", std::nullopt);
}

}  // namespace
