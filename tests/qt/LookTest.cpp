// Colours, fonts and backgrounds as the designs give them.

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>

#include "TestBed.h"
#include "controls/qt/QtColor.h"
#include "controls/qt/QtFont.h"

// Colours in failure messages as #rrggbb.
void PrintTo(const QColor& color, std::ostream* os) { *os << color.name().toStdString(); }

namespace testbed {
namespace {

TEST(Colors, PlainColoursAreBlueGreenRedAndSystemColoursComeFromThePalette) {
    // The expected system colours are read from the palette in use, so the test holds under any
    // theme.
    const QPalette palette = QGuiApplication::palette();
    // The lowest byte is red: 0x00123456 gives red 0x56, green 0x34 and blue 0x12.
    const struct {
        TColor color;
        QColor expected;
    } cases[] = {
        {clRed, QColor(255, 0, 0)},          {clAqua, QColor(0, 255, 255)},
        {clYellow, QColor(255, 255, 0)},     {0x00123456, QColor(0x56, 0x34, 0x12)},
        {clWindow, palette.color(QPalette::Base)},
        {clWindowText, palette.color(QPalette::Text)},
        {clBtnFace, palette.color(QPalette::Button)},
        {clBtnText, palette.color(QPalette::ButtonText)},
    };
    for (const auto& c : cases) EXPECT_EQ(qt::ToQColor(c.color), c.expected) << std::hex << c.color;
}

TEST(Fonts, TheDesignsFontsMapToMetricCompatibleOnes) {
    // Has to come before the fonts are resolved, or the design's family names would not lead to
    // the Liberation ones.
    qt::InstallFontSubstitutes();
    // A negative height is a size in pixels, so -13 gives 13. The last row is the smallest int,
    // which has no positive counterpart in int; the expected size is capped at 1024. It is written
    // as a subtraction because 2147483648 does not fit an int literal.
    const struct {
        TFont font;
        const char* family;
        int pixelSize;
    } cases[] = {
        {{"MS Sans Serif", -13, false, clBlack}, "Liberation Sans", 13},
        {{"System", -13, false, clBlack}, "Liberation Sans", 13},
        {{"Courier New", -11, true, clBlack}, "Liberation Mono", 11},
        {{"MS Sans Serif", -2147483647 - 1, false, clBlack}, "Liberation Sans", 1024},
    };
    for (const auto& c : cases) {
        // QFontInfo tells which font was really found, not which was asked for, so the Liberation
        // fonts must be installed.
        const QFontInfo info(qt::ToQFont(c.font));
        EXPECT_EQ(info.family().toStdString(), c.family) << c.font.Name;
        EXPECT_EQ(info.pixelSize(), c.pixelSize) << c.font.Name;
        EXPECT_EQ(info.bold(), c.font.Bold) << c.font.Name;
    }
}

using Look = TestBed;

TEST_F(Look, BackgroundsAreTheModelsColours) {
    const QImage shot = MainWindow().grab().toImage();
    // Reads the pixel at an offset inside a control. Control positions are relative to their
    // parent, so the parents' offsets are added up to the form, whose own position on the screen
    // must stay out.
    const auto at = [&](const TControl& control, int dx, int dy) {
        QPoint p(control.Left() + dx, control.Top() + dy);
        for (const TControl* c = control.Parent(); c && c != form; c = c->Parent()) p += QPoint(c->Left(), c->Top());
        return shot.pixelColor(p);
    };
    EXPECT_EQ(at(form->Dot, 1, 1), QColor(255, 0, 0));           // an opaque label: its own colour
    EXPECT_EQ(at(form->Plain, 110, 2), QColor(255, 255, 0));     // a transparent one: the panel's
    EXPECT_EQ(at(form->Top, 300, 24), QColor(255, 255, 0));      // inside the bevels
    EXPECT_EQ(at(form->Output, 190, 12), QColor(192, 192, 192));  // a read-only edit
}

TEST_F(Look, GridCellsShowTheGridsColour) {
    form->Grid.SetColor(clYellow);
    form->Book.SetPageIndex(1);
    // Grabs the grid alone, so the point below is relative to the grid and not to the window.
    const QImage shot = Widget("Grid").grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 30), QColor(255, 255, 0));
}

}  // namespace
}  // namespace testbed
