// The platform's own message box for errors: shown, and the program goes on once it is closed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "controls/qt/QtPlatform.h"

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

}  // namespace
