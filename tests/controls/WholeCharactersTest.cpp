#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Edit.h"
#include "controls/HeadlessPlatform.h"
#include "controls/SpinEdit.h"
#include "controls/Utf8.h"

using controls::TCustomEdit;
using controls::TKey;
using controls::TShiftState;

namespace {

struct Window : controls::TForm {
    controls::TEdit& edit = Add<controls::TEdit>("Edit");
    controls::TSpinEdit& spin = Add<controls::TSpinEdit>("Spin");
    explicit Window(controls::TApplication& app) : TForm("Window", app) {}
};

struct WholeCharacters : ::testing::Test {
    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
    Window* window = nullptr;
    void SetUp() override { app.CreateForm(window); }
};

// What comes between "1" and "2", and what of it a field keeps.
struct Bytes {
    const char* what;
    std::string middle;
    std::string kept;
};

const Bytes kBytes[] = {
    {"overlong 1, two bytes", "\xC0\xB1", ""},
    {"overlong 1, three bytes", "\xE0\x80\xB1", ""},
    {"overlong 1, four bytes", "\xF0\x80\x80\xB1", ""},
    {"overlong NUL", "\xC0\x80", ""},
    {"overlong dot", "\xC0\xAE", ""},
    {"high surrogate", "\xED\xA0\x80", ""},
    {"low surrogate", "\xED\xBF\xBF", ""},
    {"a surrogate pair, each encoded", "\xED\xA0\xBD\xED\xB8\x80", ""},
    {"above U+10FFFF", "\xF4\x90\x80\x80", ""},
    {"lead byte F5", "\xF5\x80\x80\x80", ""},
    {"byte FF", "\xFF", ""},
    {"three bytes cut short", "\xE2\x82", ""},
    {"four bytes cut short", "\xF0\x9F\x98", ""},
    {"stray continuation bytes", "\x80\xBF", ""},
    {"two bytes, é", "\xC3\xA9", "\xC3\xA9"},
    {"three bytes, €", "\xE2\x82\xAC", "\xE2\x82\xAC"},
    {"four bytes, an emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"U+10FFFF, the last", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    {"U+FFFD itself", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
    {"zero width joiner", "\xE2\x80\x8D", "\xE2\x80\x8D"},
    {"NUL", std::string(1, '\0'), ""},
    {"ESC, tab, DEL", "\x1B\t\x7F", ""},
    {"C1: NEL, CSI", "\xC2\x85\xC2\x9B", ""},
    {"CR LF", "\r\n", ""},
    {"LF, CR", "\n\r", ""},
    {"line and paragraph separators", "\xE2\x80\xA8\xE2\x80\xA9", ""},
    {"LRM, RLM, ALM", "\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", ""},
    {"embeddings and overrides", "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE", ""},
    {"isolates", "\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", ""},
    {"a bad byte before a good character", "\xE2\x41", "A"},
};

int Characters(const std::string& text) { return static_cast<int>(controls::DecodeUtf8(text).size()); }

// Each way text enters a field, from an empty field (or "0" for a write, which then changes it).
enum class Path { Type, Paste, EditText, SetText };
const Path kPaths[] = {Path::Type, Path::Paste, Path::EditText, Path::SetText};
const char* Name(Path p) {
    switch (p) {
    case Path::Type: return "typed";
    case Path::Paste: return "pasted";
    case Path::EditText: return "edited";
    case Path::SetText: return "written";
    }
    return "";
}

void Enter(TCustomEdit& field, Path path, const std::string& text) {
    field.SetText("0");
    field.SelectAll();
    switch (path) {
    case Path::Type: field.KeyPress(text); break;
    case Path::Paste: field.Paste(text); break;
    case Path::EditText: field.EditText(text, Characters(text)); break;
    case Path::SetText: field.SetText(text); break;
    }
}

TEST_F(WholeCharacters, NoPathLetsInWhatIsNoCharacterOrNoneForOneLine) {
    for (const Bytes& b : kBytes) {
        for (const Path path : kPaths) {
            const std::string raw = "1" + b.middle + "2";
            const std::string kept = "1" + b.kept + "2";
            Enter(window->edit, path, raw);
            EXPECT_EQ(window->edit.Text(), kept) << b.what << ", " << Name(path) << " into an edit";
            EXPECT_EQ(window->edit.Caret(), Characters(kept)) << b.what << ", " << Name(path) << " into an edit";
            EXPECT_EQ(window->edit.SelLength(), 0) << b.what << ", " << Name(path);
            // A spin edit takes only digits and signs as typed; anything else the other ways.
            const std::string spinKept = path == Path::Type ? "12" : kept;
            Enter(window->spin, path, raw);
            EXPECT_EQ(window->spin.Text(), spinKept) << b.what << ", " << Name(path) << " into a spin edit";
            EXPECT_EQ(window->spin.Caret(), Characters(spinKept)) << b.what << ", " << Name(path) << " into a spin edit";
            EXPECT_EQ(window->spin.Value(), spinKept == "12" ? 12 : 0) << b.what << ", " << Name(path);
        }
    }
}

// A whole new text with the caret after "1" and what follows it: the caret stays after the
// characters kept, before "2".
TEST_F(WholeCharacters, AWholeTextKeepsItsCaretBetweenTheCharactersKept) {
    for (const Bytes& b : kBytes) {
        const std::string before = "1" + b.middle;
        window->edit.SetText("");
        window->edit.EditText(before + "2", Characters(before));
        EXPECT_EQ(window->edit.Text(), "1" + b.kept + "2") << b.what;
        EXPECT_EQ(window->edit.Caret(), Characters("1" + b.kept)) << b.what;
    }
}

TEST_F(WholeCharacters, APasteOfLinesRunsOnAndATrailingNewlineGoes) {
    struct Case {
        std::string pasted, text;
    } cases[] = {
        {"10.0.0.1\n", "10.0.0.1"},
        {"\r\n42\r\n", "42"},
        {"11000000\r\n10101000", "1100000010101000"},
        {"\xE2\x80\x8F" "255\xE2\x80\xAC", "255"},
        {"\t7", "7"},  // a leading tab is not a blank of the number
    };
    for (const Case& c : cases) {
        window->spin.SetText("");
        window->spin.Paste(c.pasted);
        EXPECT_EQ(window->spin.Text(), c.text) << ::testing::PrintToString(c.pasted);
        EXPECT_EQ(window->spin.Caret(), Characters(c.text)) << ::testing::PrintToString(c.pasted);
    }
}

// Only what the field takes is checked against the kind: a control character typed into a
// spin edit is dropped without a beep, a mark or a letter is refused with one, and a byte that
// is no character is neither.
TEST_F(WholeCharacters, TypingBeepsOnlyForCharactersTheKindRefuses) {
    struct Case {
        std::string typed;
        int beeps;
    } cases[] = {{"\x1B", 0}, {"\xC0\xB5", 0}, {"\xED\xA0\x80", 0}, {"\xE2\x80\x8F", 1}, {"a", 1}, {"\r", 1}};
    for (const Case& c : cases) {
        window->spin.SetText("3");
        window->spin.SetSelStart(1);
        platform.beeps = 0;
        window->spin.KeyPress(c.typed);
        EXPECT_EQ(window->spin.Text(), "3") << ::testing::PrintToString(c.typed);
        EXPECT_EQ(platform.beeps, c.beeps) << ::testing::PrintToString(c.typed);
    }
}

// The window systems' UTF-16: a surrogate without its partner becomes nothing, and places
// after it count the characters kept.
TEST(Utf16, ALoneSurrogateIsLeftOutAndPlacesCountWhatIsKept) {
    struct Case {
        std::u16string text;
        std::string utf8;
        int units, index;  // a place in units of the text, and where it is in the UTF-8
    } cases[] = {
        {u"1\xD800" u"2", "12", 2, 1},
        {u"1\xDC00" u"2", "12", 3, 2},
        {u"\xD83D", "", 1, 0},
        {u"\xDE00\xD83D", "", 2, 0},
        {u"a\xD83D\xDE00" u"b", "a\xF0\x9F\x98\x80" "b", 3, 2},
        {u"a\xD83D\xDE00" u"b", "a\xF0\x9F\x98\x80" "b", 2, 1},  // inside the pair: its start
        {u"\xE9\x20AC", "\xC3\xA9\xE2\x82\xAC", 9, 2},          // past the end: the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controls::Utf8FromUtf16(c.text), c.utf8) << c.utf8;
        EXPECT_EQ(controls::CodePointIndex(c.text, c.units), c.index) << c.utf8 << " at " << c.units;
    }
}

TEST(Utf8, EncodingReplacesNothingValidAndWritesNothingInvalid) {
    const std::u32string valid = U"1\u00E9\u20AC\U0001F600\uFFFD\U0010FFFF";
    EXPECT_EQ(controls::DecodeUtf8(controls::EncodeUtf8(valid)), valid);
    EXPECT_EQ(controls::EncodeUtf8(std::u32string{U'1', 0xD800, 0xDFFF, 0x110000, 0xFFFFFFFF, U'2'}), "12");
    EXPECT_EQ(controls::ValidUtf8("a\xC0\xAE" "b\xED\xA0\x80" "c\xC3\xA9"), "abc\xC3\xA9");
}

// The edit keeps its places in bytes and UTF-16 units as it goes: after every step they are
// what counting from the start gives.
TEST_F(WholeCharacters, PlacesStayTrueThroughEdits) {
    TCustomEdit& edit = window->edit;
    edit.SetText("a\xC3\xA9 \xF0\x9F\x98\x80" "b \xE2\x82\xAC" "c");
    const TShiftState none{}, shift{true, false, false}, ctrl{false, true, false};
    const std::vector<std::pair<TKey, TShiftState>> keys = {
        {TKey::vkHome, none},  {TKey::vkRight, none}, {TKey::vkRight, shift}, {TKey::vkRight, ctrl},
        {TKey::vkRight, shift}, {TKey::vkBack, none},  {TKey::vkEnd, shift},   {TKey::vkLeft, ctrl},
        {TKey::vkDelete, none}, {TKey::vkLeft, shift}, {TKey::vkLeft, shift},  {TKey::vkBack, ctrl},
    };
    const std::string typed[] = {"\xF0\x9F\x98\x81", "x", "\xC3\xBC\xE2\x82\xAC"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        edit.KeyDown(keys[i].first, keys[i].second);
        if (i % 4 == 3) edit.KeyPress(typed[i / 4]);
        const std::u32string text = controls::DecodeUtf8(edit.Text());
        const auto start = static_cast<std::size_t>(edit.SelStart()), length = static_cast<std::size_t>(edit.SelLength());
        EXPECT_EQ(edit.Length(), static_cast<int>(text.size())) << "step " << i;
        EXPECT_EQ(edit.Utf16Length(), controls::Utf16Offset(text, edit.Length())) << "step " << i;
        EXPECT_EQ(edit.Utf16Place(edit.Caret()), controls::Utf16Offset(text, edit.Caret())) << "step " << i;
        EXPECT_EQ(edit.Utf16Place(edit.Anchor()), controls::Utf16Offset(text, edit.Anchor())) << "step " << i;
        EXPECT_EQ(edit.SelText(), controls::EncodeUtf8(text.substr(start, length))) << "step " << i;
        for (int units = 0; units <= edit.Utf16Length() + 1; ++units)
            EXPECT_EQ(edit.PlaceOfUtf16(units), controls::CodePointIndex(text, units)) << "step " << i << ", unit " << units;
    }
    EXPECT_NE(edit.Text().find("\xF0\x9F\x98\x81"), std::string::npos) << "the typing went in";
}

// The spin edit reads its number from counts it keeps as the text changes; through edits
// anywhere in the text they read what a reading of the whole text reads.
TEST_F(WholeCharacters, ASpinEditReadsEveryEditedTextAsTheWholeTextReads) {
    controls::TSpinEdit& spin = window->spin;
    spin.SetMinValue(-7);
    spin.SetMaxValue(7);
    const std::string starts[] = {"", "  +0000000000002147483647", "-2147483648", "00000000000000000000001",
                                  " 12", "1 2", "+-3", "4-", "99999999999", "0000000000012345678901"};
    const std::string pieces[] = {"0", "5", "-", " ", "+", "9"};
    for (const std::string& start : starts) {
        for (int at = 0; at <= static_cast<int>(start.size()); ++at) {
            for (const std::string& piece : pieces) {
                for (const bool replace : {false, true}) {
                    spin.SetText(start);
                    spin.Select(at, replace ? at + 1 : at);
                    if (piece == "9") spin.KeyDown(TKey::vkBack, {});
                    else spin.Paste(piece);
                    const std::string text = spin.Text();
                    EXPECT_EQ(spin.Number(), controls::ParseInt32(text)) << "\"" << text << "\"";
                    EXPECT_EQ(spin.Value(), controls::ParseInt32(text).value_or(-7)) << "\"" << text << "\"";
                }
            }
        }
    }
}

}  // namespace
