// A bit button's glyph and caption: where its margin and spacing put them, and where the about
// box's OK button draws them.

#include <gtest/gtest.h>

#include <QImage>

#include "controls/Button.h"
#include "controls/qt/QtButton.h"
#include "subnet/About.h"
#include "subnet/Startup.h"
#include "tests/qt/ProgramWindows.h"

namespace {

using controls::TBitBtn;

TEST(BitButtonLayout, MarginAndSpacingPlaceGlyphAndCaption) {
    struct Case {
        int margin, spacing, glyph, caption;
        int glyphLeft, captionLeft;
    };
    // A button 77 wide, as the about box's.
    const Case cases[] = {
        {2, -1, 16, 16, 2, 39},    // glyph at the margin, caption centred in the 59 px right of it
        {2, 4, 16, 16, 2, 22},     // caption a spacing after the glyph
        {-1, 4, 16, 16, 21, 41},   // both centred together, a spacing apart
        {-1, -1, 16, 16, 15, 46},  // three equal gaps
        {2, -1, 0, 16, 2, 2},      // no glyph: nothing to space, the caption at the margin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "margin " << c.margin << ", spacing " << c.spacing << ", glyph " << c.glyph);
        TBitBtn button("Button");
        button.SetMargin(c.margin);
        button.SetSpacing(c.spacing);
        const controls::TBitBtnLayout layout = button.Layout(77, c.glyph, c.caption);
        EXPECT_EQ(layout.GlyphLeft, c.glyphLeft);
        EXPECT_EQ(layout.CaptionLeft, c.captionLeft);
    }
}

TEST(BitButtonLayout, DefaultsCentreAndChangesAreShown) {
    TBitBtn button("Button");
    EXPECT_EQ(button.Margin(), -1);
    EXPECT_EQ(button.Spacing(), 4);
    int shown = 0;
    button.SetView([&] { ++shown; });
    button.SetMargin(-1);
    button.SetSpacing(4);
    EXPECT_EQ(shown, 0);
    button.SetMargin(2);
    button.SetSpacing(-1);
    EXPECT_EQ(shown, 2);
}

// The leftmost column of a picture, from `from` on, with a pixel the test picks out; -1 if none.
template <class Pick>
int LeftmostColumn(const QImage& image, Pick pick, int from = 0) {
    for (int x = from; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (pick(image.pixelColor(x, y))) return x;
    return -1;
}

// The OK glyph is olive green; the caption is black; the bevel is bluish grey, its frame blue.
bool Green(const QColor& c) { return c.alpha() > 128 && c.green() > c.red() + 8 && c.green() > c.blue() + 8; }
bool Black(const QColor& c) { return c.alpha() > 128 && c.red() < 40 && c.green() < 40 && c.blue() < 40; }

TEST(BitButtonLook, TheAboutBoxsGlyphSitsAtTheMarginAndItsCaptionCentredRightOfIt) {
    const ProgramWindows program(StartUp);
    EXPECT_EQ(AboutBox->OKButton->Margin(), 2);
    EXPECT_EQ(AboutBox->OKButton->Spacing(), -1);
    auto& button = program.Widget<controls::qt::QtButton>("OKButton");
    const QImage drawn = button.grab().toImage();
    const QImage glyph = button.Glyph().pixmap(button.iconSize()).toImage();
    const int glyphInk = LeftmostColumn(glyph, Green);
    ASSERT_GE(glyphInk, 0);
    EXPECT_EQ(LeftmostColumn(drawn, Green), 2 + glyphInk);

    // Right of the glyph, the caption's first letter starts at its place, give or take the
    // letter's own bearing.
    const int glyphRight = 2 + button.iconSize().width();
    const int captionWidth = button.fontMetrics().horizontalAdvance(button.text());
    const int captionLeft = glyphRight + (button.width() - glyphRight - captionWidth) / 2;
    const int ink = LeftmostColumn(drawn, Black, glyphRight);
    EXPECT_GE(ink, captionLeft);
    EXPECT_LE(ink, captionLeft + 2);
}

}  // namespace
