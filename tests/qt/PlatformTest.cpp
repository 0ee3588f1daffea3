// The platform's own message box for errors: shown, and the program goes on once it is closed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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
