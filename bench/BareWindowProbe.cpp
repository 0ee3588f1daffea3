// A bare Qt window of the given size, up to its first frame: what a program's start-up is
// compared with. With a text, the window shows it in one label, so that the font system starts
// too, as it does for any window with text.
//
//   bare_window_probe WIDTH HEIGHT [TEXT]

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <string>

#include "FirstFrame.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    if (argc != 3 && argc != 4) return 2;
    QWidget window;
    if (argc == 4) (new QLabel(QString::fromLocal8Bit(argv[3]), &window))->move(8, 8);
    window.setWindowTitle("Subnet Calculator");
    window.resize(std::stoi(argv[1]), std::stoi(argv[2]));
    window.show();
    bench::ReportFirstFrame(window);
    return 0;
}
