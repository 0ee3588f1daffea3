// The texts the browser binding hands to the page: a state the page cannot parse, a colour
// with red and blue swapped or a picture whose text breaks the SVG would all show wrongly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/web/WebColor.h"
#include "controls/web/WebJson.h"
#include "controls/web/WebPicture.h"

using namespace controls;
using namespace controls::web;

TEST(WebJson, StringsAreQuotedWithQuotesBackslashesAndControlCharactersEscaped) {
    const struct {
        std::string text, json;
    } cases[] = {
        {"", R"("")"},
        {"199", R"("199")"},
        {"a\"b", R"("a\"b")"},
        {"a\\b", R"("a\\b")"},
        {"\n\t\r", R"("\u000a\u0009\u000d")"},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
        {std::string("a\0b", 3), R"("a\u0000b")"},
        // UTF-8 passes as it is, which JSON allows.
        {"\xC3\xA9\xF0\x9F\x98\x80", "\"\xC3\xA9\xF0\x9F\x98\x80\""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(WebJson, AnObjectHoldsEveryKindOfValueInOrder) {
    TJson json;
    json.Add("text", "Can't \"use\"")
        .Add("value", -2147483647 - 1)
        .Add("shown", false)
        .Add("tabs", std::vector<std::string>{"Main", "Subnet Details"})
        .Add("widths", std::vector<int>{40, 110})
        .AddJson("cells", "[[\"a\"]]");
    EXPECT_EQ(json.Text(),
              R"({"text":"Can't \"use\"","value":-2147483648,"shown":false,"tabs":["Main","Subnet Details"],)"
              R"("widths":[40,110],"cells":[["a"]]})");
    EXPECT_EQ(TJson().Text(), "{}");
}

// A flush gives the page only what changed: a field left out that did change would leave the
// element showing the old value, one sent that did not is only wasted work.
TEST(WebJson, ChangesSinceAStateAreTheFieldsWhoseValuesDifferEveryFieldTheFirstTime) {
    const auto state = [](const char* caption, int left, bool shown) {
        TJson json;
        json.Add("caption", caption).Add("left", left).Add("shown", shown);
        return json;
    };
    EXPECT_EQ(state("1", 5, true).ChangesSince(TJson()), R"({"caption":"1","left":5,"shown":true})");
    EXPECT_EQ(state("1", 5, true).ChangesSince(state("1", 5, true)), "{}");
    EXPECT_EQ(state("1", 6, true).ChangesSince(state("1", 5, true)), R"({"left":6})");
    // A value that only begins like the one before ("1" and "10", 5 and 50) is a change.
    EXPECT_EQ(state("10", 50, false).ChangesSince(state("1", 5, true)), R"({"caption":"10","left":50,"shown":false})");
}

TEST(WebColor, PlainColoursAreBlueGreenRedAndSystemColoursTheLightPalette) {
    const struct {
        TColor color;
        const char* css;
    } cases[] = {
        {clRed, "#ff0000"},    {clAqua, "#00ffff"},       {clYellow, "#ffff00"},  {0x804000, "#004080"},
        {clWindow, "#ffffff"}, {clWindowText, "#000000"}, {clBtnText, "#000000"}, {clBtnFace, "#efefef"},
    };
    for (const auto& c : cases) EXPECT_EQ(CssColor(c.color), c.css) << std::hex << c.color;
}

TEST(WebPicture, ShapesAreDrawnInTheirBoxAndTextIsEscaped) {
    TPicture picture{.Width = 64, .Height = 32};
    picture.Shapes = {
        {.Kind = TShape::Kind::Rectangle, .X1 = 60, .Y1 = 30, .X2 = 4, .Y2 = 2, .Color = clRed},
        {.Kind = TShape::Kind::Text, .X1 = 0, .Y1 = 0, .X2 = 64, .Y2 = 32, .Color = clWhite, .Text = "<a & \"b\">"},
    };
    const std::string stretched = PictureSvg(picture, true);
    // Corners given the wrong way round still make the box between them.
    EXPECT_NE(stretched.find(R"(<rect x="4" y="2" width="56" height="28" fill="#ff0000"/>)"), std::string::npos)
        << stretched;
    EXPECT_NE(stretched.find(">&lt;a &amp; &quot;b&quot;&gt;</text>"), std::string::npos) << stretched;
    EXPECT_NE(stretched.find(R"(font-size="24")"), std::string::npos) << "three quarters of the box";
    EXPECT_NE(stretched.find(R"(preserveAspectRatio="none")"), std::string::npos);
    const std::string natural = PictureSvg(picture, false);
    EXPECT_NE(natural.find(R"(width="64" height="32")"), std::string::npos) << natural;
    EXPECT_EQ(natural.find("preserveAspectRatio"), std::string::npos);
}
