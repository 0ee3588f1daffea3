// The help and the about window of subnetslider set no colour of their own, so they take the
// window colour, like the main window, not the button face.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "subnetslider/Startup.h"
#include "tests/qt/ProgramWindows.h"

namespace {

TEST(TextWindowColour, IsTheMainWindowsWindowColour) {
    const ProgramWindows program(StartUp);
    const QString window = QApplication::palette().color(QPalette::Base).name();
    ASSERT_NE(window, QApplication::palette().color(QPalette::Button).name());
    EXPECT_EQ(program.main().palette().color(QPalette::Window).name(), window);
    for (const char* name : {"BriefHelp", "aboutform"}) {
        SCOPED_TRACE(name);
        const QWidget* shown = nullptr;
        for (const auto& w : program.windows)
            if (w->objectName() == name) shown = w.get();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->palette().color(QPalette::Window).name(), window);
        EXPECT_TRUE(shown->autoFillBackground());
    }
}

}  // namespace
