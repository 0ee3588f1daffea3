// A bare Qt window of the given size, up to its first frame: what a program's start-up is
// compared with. Given fonts, the window shows one line of text in each, one label below the
// other, so that the font system starts and loads those fonts, as it does for the program.
//
//   bare_window_probe WIDTH HEIGHT [FAMILY/PIXELS/WEIGHT[/italic]]...

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <string>

#include "FirstFrame.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    if (argc < 3) return 2;
    QWidget window;
    int top = 8;
    for (int i = 3; i < argc; ++i) {
        auto* line = new QLabel("Subnet Calculator", &window);
        line->setFont(bench::FontFromWord(QString::fromLocal8Bit(argv[i])));
        line->move(8, top);
        top += line->sizeHint().height();
    }
    window.setWindowTitle("Subnet Calculator");
    window.resize(std::stoi(argv[1]), std::stoi(argv[2]));
    window.show();
    bench::ReportFirstFrame(window);
    return 0;
}
