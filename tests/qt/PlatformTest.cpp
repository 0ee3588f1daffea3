// The platform's own message box for errors: shown, and the program goes on once it is closed;
// and its fresh seeds, the system's unless a test fixes them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdint>
#include <utility>

#include "controls/qt/QtPlatform.h"
#include "tests/qt/QtWarnings.h"

namespace {

TEST(QtPlatform, ShowErrorShowsTheMessageAndReturnsWhenClosed) {
    controls::qt::QtPlatform platform;
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    platform.ShowError("Range check error");
    EXPECT_EQ(shown, "Range check error");
}

TEST(QtPlatform, FreshSeedsAreTheSystemsUnlessTheEnvironmentFixesOne) {
    controls::qt::QtPlatform platform;
    const char* variable = controls::qt::QtPlatform::kTestSeedVariable;
    qunsetenv(variable);
    EXPECT_NE(platform.FreshSeed(), platform.FreshSeed());
    for (const auto& [text, seed] : {std::pair{"42", std::uint64_t{42}}, std::pair{"18446744073709551615", UINT64_MAX}}) {
        qputenv(variable, text);
        EXPECT_EQ(platform.FreshSeed(), seed) << text;
        EXPECT_EQ(platform.FreshSeed(), seed) << text;
    }
    // What is not a whole number fixes nothing.
    for (const char* text : {"", "x", "-1", "18446744073709551616"}) {
        qputenv(variable, text);
        EXPECT_NE(platform.FreshSeed(), platform.FreshSeed()) << text;
    }
    qunsetenv(variable);
}

TEST(QtPlatform, AnErrorWhileTheBoxIsOpenOpensNoOther) {
    controls::qt::QtPlatform platform;
    int boxes = 0;
    ExpectedQtWarnings warnings;  // the second message goes to the log instead
    // Counts and closes every box open, so that a second box cannot hang the test.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        }
    });
    QTimer::singleShot(0, [&] {
        closer.start(10);
        platform.ShowError("second");  // returns at once while the first box is open
    });
    platform.ShowError("first");
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(warnings.seen, std::vector<std::string>{"second"});
}

}  // namespace
