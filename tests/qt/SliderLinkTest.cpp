// A link given at start-up shows in the real window once it has shown.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"
#include "tests/qt/ProgramWindows.h"

namespace {

// Wraps the link in a function that takes the application alone, the form in which ProgramWindows
// is given a start-up.
void StartUpWithTheLink(controls::TApplication& application) {
    StartUpWithLink(application, "ip=192.168.1.77&class=24&subnetted=1&bits=3");
}

// Reads the first octet before and after Show, so a link applied too early fails as well as one
// never applied. With bits=3 the fourth subnet octet has its top three bits set, 11100000, and the
// scroll bar for the borrowed bits stands at 3.
TEST(SliderLinkWindow, ShowsTheLinksSituation) {
    const ProgramWindows program(StartUpWithTheLink);
    EXPECT_EQ(program.Widget<QLabel>("oct1dec").text().toStdString(), "1") << "as created until shown";
    Snform->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.main()));
    EXPECT_EQ(program.Widget<QLabel>("oct1dec").text().toStdString(), "192");
    EXPECT_EQ(program.Widget<QLabel>("oct4dec").text().toStdString(), "77");
    EXPECT_EQ(program.Widget<QLabel>("sn4").text().toStdString(), "11100000");
    EXPECT_TRUE(program.Widget<QCheckBox>("Subnetted").isChecked());
    EXPECT_EQ(program.Widget<QScrollBar>("BorrowedBits").value(), 3);
    EXPECT_TRUE(program.Widget<QScrollBar>("BorrowedBits").isEnabled());
    EXPECT_TRUE(program.platform.errors.empty());
}

}  // namespace
