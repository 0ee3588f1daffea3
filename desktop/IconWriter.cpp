// Writes a program's icons from the picture it shows as its window icon: for the desktop's icon
// theme, apps/ID.svg under scalable/ and apps/ID.png under NxN/ for each size; for the web
// site's manifests, NAME-N.png for the sizes an installed web app asks for, and the maskable
// NAME-maskable-N.png.
//   icon_writer DIRECTORY ID
//   icon_writer --site DIRECTORY NAME

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "SvgPicture.h"
#include "controls/qt/QtColor.h"
#include "controls/qt/QtPicture.h"
#include PROGRAM_PICTURES

namespace {

// The sizes desktops look for in the hicolor theme.
constexpr int kThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The sizes an installed web app looks for beyond those: a launcher's and a splash screen's.
constexpr int kSiteSizes[] = {192, 512};

bool WriteSvg(const QString& path, const controls::TPicture& picture) {
    std::ofstream out(path.toStdString());
    out << desktop::ToSvg(picture);
    return static_cast<bool>(out);
}

// What the picture is drawn on: its first shape when that is a filled box over all of it.
QColor Ground(const controls::TPicture& picture) {
    if (picture.Empty()) return Qt::white;
    const controls::TShape& first = picture.Shapes.front();
    const bool covers = first.Kind == controls::TShape::Kind::Rectangle && first.PenWidth == 0 && first.X1 <= 0 &&
                        first.Y1 <= 0 && first.X2 >= picture.Width && first.Y2 >= picture.Height;
    return covers ? controls::qt::ToQColor(first.Color) : QColor(Qt::white);
}

// A maskable icon: the picture's ground fills the square, which a launcher may cut to any shape
// that keeps the circle of 40% radius about the centre; the picture stands in the square inside
// that circle, within the central 80%, so no mask cuts into it.
QImage RenderMaskable(const controls::TPicture& picture, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Ground(picture));
    // A pixel to spare on each side for the smoothing of the picture's edges.
    const int side = static_cast<int>(size * 0.8 / std::sqrt(2.0)) - 2;
    const int at = (size - side) / 2;
    QPainter painter(&image);
    controls::qt::PaintPicture(painter, picture, QRect(at, at, side, side), true);
    return image;
}

bool WriteTheme(const QString& dir, const QString& id, const controls::TPicture& picture) {
    bool ok = QDir(dir).mkpath("scalable/apps") && WriteSvg(dir + "/scalable/apps/" + id + ".svg", picture);
    for (const int size : kThemeSizes) {
        const QString sub = QStringLiteral("%1x%1/apps").arg(size);
        ok = QDir(dir).mkpath(sub) && controls::qt::RenderPicture(picture, size).save(dir + '/' + sub + '/' + id + ".png") && ok;
    }
    return ok;
}

bool WriteSite(const QString& dir, const QString& name, const controls::TPicture& picture) {
    bool ok = QDir(dir).mkpath(".");
    for (const int size : kSiteSizes) {
        const QString path = QStringLiteral("%1/%2-%3%4.png").arg(dir, name);
        ok = controls::qt::RenderPicture(picture, size).save(path.arg("").arg(size)) && ok;
        ok = RenderMaskable(picture, size).save(path.arg("maskable-").arg(size)) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);  // text in a picture needs the fonts
    const bool site = argc == 4 && std::strcmp(argv[1], "--site") == 0;
    if (argc != 3 && !site) {
        std::fprintf(stderr, "usage: %s DIRECTORY ID\n       %s --site DIRECTORY NAME\n", argv[0], argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[argc - 2]);
    const QString id = QString::fromLocal8Bit(argv[argc - 1]);
    const controls::TPicture picture = ProgramIconPicture();
    const bool ok = site ? WriteSite(dir, id, picture) : WriteTheme(dir, id, picture);
    if (!ok) std::fprintf(stderr, "could not write the icons of %s into %s\n", qPrintable(id), qPrintable(dir));
    return ok ? 0 : 1;
}
