// Writes the screenshots of the README as the real widgets draw them, for the program linked in
// (ScreenshotProgram.h): into the directory given, or docs/, in the design's English or in the
// language given after it (with the build's catalogue). `make screenshots` runs it on the
// offscreen platform.

#include <QApplication>
#include <QDir>

#include "controls/Translation.h"
#include "controls/qt/QtFont.h"
#include "tests/qt/ScreenshotProgram.h"

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(dir);
    if (argc > 2 && controls::UseCatalogueFrom({CATALOGUE_DIR}, {argv[2]}, TRANSLATION_DOMAIN) == "en") return 1;
    controls::qt::UseFacesOfLanguage({CATALOGUE_DIR "/../fonts"});
    const ProgramWindows program(kScreenshotProgram.startUp);
    return kScreenshotProgram.save(program, dir) ? 0 : 1;
}
