#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "tests/qt/QtWarnings.h"

namespace {

QtMessageHandler defaultHandler = nullptr;
ExpectedQtWarnings* expected = nullptr;

// What the offscreen platform says of the window features it lacks (raising a window, grabbing
// the keyboard for a popup): notes on the test platform, not faults of the program.
bool IsTestPlatformNote(const QString& message) { return message.startsWith("This plugin does not support"); }

// The binding fails loudly: a warning from Qt during a test (a control without a widget, a
// connection that does not exist, a geometry it refuses) fails that test with the message.
void FailOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    if (warning && !IsTestPlatformNote(message)) {
        if (expected)
            expected->seen.push_back(message.toStdString());
        else
            ADD_FAILURE() << "Qt warning: " << message.toStdString();
    }
    if (defaultHandler) defaultHandler(type, context, message);
}

}  // namespace

ExpectedQtWarnings::ExpectedQtWarnings() : outer_(expected) { expected = this; }

ExpectedQtWarnings::~ExpectedQtWarnings() { expected = outer_; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as the build does to register them, needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    defaultHandler = qInstallMessageHandler(FailOnWarnings);
    // Qt wants a private runtime directory and warns without one, as on a build machine.
    std::unique_ptr<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", runtimeDir->path().toLocal8Bit());
    }
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
