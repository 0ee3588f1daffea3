// Writes the screenshots of the README as the real widgets draw them, for the program linked in
// (ScreenshotProgram.h): into the directory given, or docs/. `make screenshots` runs it on the
// offscreen platform.

#include <QApplication>
#include <QDir>

#include "tests/qt/ScreenshotProgram.h"

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(dir);
    const ProgramWindows program(kScreenshotProgram.startUp);
    return kScreenshotProgram.save(program, dir) ? 0 : 1;
}
