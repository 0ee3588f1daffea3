/*
 * Checks how an auto-sized label's width follows its caption and font, and how the text width
 * function behind it behaves. A scoped measurer replaces the current one until the end of its
 * block, which turns expected widths into plain character counts. The measurer has to be in place
 * before the label's setters run, because they measure the text at once. A last test follows a
 * panel's visibility down to a child label.
 */
#include <gtest/gtest.h>

#include <string>

#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/TextMeasurer.h"

using controls::TAlignment;
using controls::TFont;
using controls::TLabel;
using controls::TScopedTextMeasurer;

namespace {

// Ten pixels a character, and twice that in bold, so the font visibly matters.
int TenPerChar(const std::string& text, const TFont& font) {
    return static_cast<int>(text.size()) * (font.Bold ? 20 : 10);
}

TEST(LabelAutoSize, TakesTheCaptionsWidthAtOnce) {
    TScopedTextMeasurer measurer(TenPerChar);
    TLabel label{"Label"};
    // The width of 37 is there to be overwritten: turning auto size on measures the still empty
    // caption and gives 0 straight away.
    label.SetBounds(100, 8, 37, 13);
    label.SetAutoSize(true);
    EXPECT_EQ(label.Width(), 0);  // empty caption
    int widthSeenByView = -1;
    // The view reads the width while SetCaption is still running, so the label must be resized
    // before its view is told. The start value -1 would remain if the view were not called.
    label.SetView([&] { widthSeenByView = label.Width(); });
    label.SetCaption("126");
    EXPECT_EQ(label.Width(), 30);
    EXPECT_EQ(widthSeenByView, 30);
    EXPECT_EQ(label.Left(), 100);
    EXPECT_EQ(label.Height(), 13);
    TFont bold;
    bold.Bold = true;
    label.SetFont(bold);
    EXPECT_EQ(label.Width(), 60);
}

TEST(LabelAutoSize, RightJustifiedKeepsItsRightEdge) {
    TScopedTextMeasurer measurer(TenPerChar);
    TLabel label{"Label"};
    // The right edge to keep is 150 + 55 = 205. "4" is 10 wide, and "16777216" is 8 × 10 = 80
    // wide, so Left becomes 205 - 80 = 125.
    label.SetAlignment(TAlignment::taRightJustify);
    label.SetBounds(150, 8, 55, 13);
    label.SetAutoSize(true);
    label.SetCaption("4");
    EXPECT_EQ(label.Left() + label.Width(), 205);
    label.SetCaption("16777216");
    EXPECT_EQ(label.Left(), 125);
    EXPECT_EQ(label.Width(), 80);
}

TEST(LabelAutoSize, FixedWidthAndWrappedLabelsKeepTheirWidth) {
    TScopedTextMeasurer measurer(TenPerChar);
    TLabel fixed{"Fixed"};
    fixed.SetBounds(8, 20, 50, 13);
    fixed.SetCaption("a much longer caption");
    EXPECT_EQ(fixed.Width(), 50);
    TLabel wrapped{"Wrapped"};
    wrapped.SetBounds(15, 40, 369, 13);
    wrapped.SetWordWrap(true);
    wrapped.SetAutoSize(true);
    wrapped.SetCaption("words that wrap ");
    EXPECT_EQ(wrapped.Width(), 369);
    // Clearing word wrap resizes without a new caption. The trailing blank counts: 16 characters ×
    // 10 = 160.
    wrapped.SetWordWrap(false);  // now it sizes itself
    EXPECT_EQ(wrapped.Width(), 160);
}

TEST(TextMeasurer, TheDefaultIsFixedPitchAndScopedOnesRestoreIt) {
    TFont font;  // height -11
    // The pitch follows the height: 48 / 8 = 6 pixels a character at -11, 12 at -22, and still 1
    // at height 0.
    EXPECT_EQ(controls::TextWidth("00000000", font), 48);
    EXPECT_EQ(controls::TextWidth("\xC3\xA9t\xC3\xA9", font), 18);  // three characters in UTF-8
    font.Height = -22;
    EXPECT_EQ(controls::TextWidth("ab", font), 24);
    font.Height = 0;
    EXPECT_EQ(controls::TextWidth("ab", font), 2);
    font.Height = -2147483647 - 1;  // no overflow for the most negative height
    EXPECT_GT(controls::TextWidth("ab", font), 0);
    {
        // A measurer may return a negative number; TextWidth turns it into 0, so a label cannot
        // get a negative width from it.
        TScopedTextMeasurer negative([](const std::string&, const TFont&) { return -5; });
        EXPECT_EQ(controls::TextWidth("ab", TFont{}), 0);
        // Measurers stack: the innermost one answers, and leaving the block undoes them in reverse
        // order, so the default gives 2 × 6 = 12 again below.
        TScopedTextMeasurer inner(TenPerChar);
        EXPECT_EQ(controls::TextWidth("ab", TFont{}), 20);
        // An empty text is not measured at all: a measurer that adds a margin is not asked.
        int asked = 0;
        TScopedTextMeasurer padded([&asked](const std::string& text, const TFont&) { return ++asked, 4 + static_cast<int>(text.size()); });
        EXPECT_EQ(controls::TextWidth("", TFont{}), 0);
        EXPECT_EQ(asked, 0);
    }
    EXPECT_EQ(controls::TextWidth("ab", TFont{}), 12);
}

TEST(PanelVisibility, HidingAPanelHidesTheLabelsInside) {
    controls::TPanel panel{"Panel"};
    TLabel& label = panel.Add<TLabel>("Inside");
    panel.SetVisible(false);
    // Visible is the label's own setting and stays true; Showing also takes the parent into
    // account.
    EXPECT_TRUE(label.Visible());
    EXPECT_FALSE(label.Showing());
    panel.SetVisible(true);
    EXPECT_TRUE(label.Showing());
}

}  // namespace
