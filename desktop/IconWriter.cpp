// Writes a program's icon for the desktop's icon theme, from the picture the program shows as
// its window icon: apps/ID.svg under scalable/ and apps/ID.png under NxN/ for each size.
//   icon_writer DIRECTORY ID

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <fstream>

#include "SvgPicture.h"
#include "controls/qt/QtPicture.h"
#include PROGRAM_PICTURES

namespace {

// The sizes desktops look for in the hicolor theme.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool WriteSvg(const QString& path, const controls::TPicture& picture) {
    std::ofstream out(path.toStdString());
    out << desktop::ToSvg(picture);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);  // text in a picture needs the fonts
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DIRECTORY ID\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    const controls::TPicture picture = ProgramIconPicture();

    bool ok = QDir(dir).mkpath("scalable/apps") && WriteSvg(dir + "/scalable/apps/" + id + ".svg", picture);
    for (const int size : kSizes) {
        const QString sub = QStringLiteral("%1x%1/apps").arg(size);
        ok = QDir(dir).mkpath(sub) && controls::qt::RenderPicture(picture, size).save(dir + '/' + sub + '/' + id + ".png") && ok;
    }
    if (!ok) std::fprintf(stderr, "could not write the icons of %s into %s\n", qPrintable(id), qPrintable(dir));
    return ok ? 0 : 1;
}
