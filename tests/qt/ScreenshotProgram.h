#pragma once
// What the screenshot writer knows of the program it draws: its start-up, and the pictures it
// saves of its windows into a directory. ScreenshotMain.cpp is the writer's one main().

#include <QString>

#include "controls/Application.h"
#include "tests/qt/ProgramWindows.h"

struct ScreenshotProgram {
    void (*startUp)(controls::TApplication& application);
    // Saves the program's pictures into dir; false when one could not be written.
    bool (*save)(const ProgramWindows& program, const QString& dir);
};

// Each program's Screenshots.cpp defines it.
extern const ScreenshotProgram kScreenshotProgram;
