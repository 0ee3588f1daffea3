// The application's title reaches Qt as the program's display name once its windows are built.
// Built once for each program, with that program's start-up.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/qt/ProgramWindows.h"

void StartUp(controls::TApplication& application);

namespace {

TEST(ApplicationTitle, IsQtsDisplayName) {
    QGuiApplication::setApplicationDisplayName(QString());
    ASSERT_NE(QGuiApplication::applicationDisplayName(), "Subnet Calculator");
    const ProgramWindows program(StartUp);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Subnet Calculator");
}

}  // namespace
