/*
 * Checks how a spin edit turns its text into a number and back, and when it raises OnChange. The
 * text is what is stored: Value reads it without changing it, while SetValue, Step and FocusLost
 * clamp and then write a new text. The handler runs inside the write and only if the text differs,
 * so the recorded texts show both the result and the number of changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "controls/SpinEdit.h"

using controls::TObject;
using controls::TSpinEdit;

namespace {

struct Spin {
    TSpinEdit edit{"Spin"};
    std::vector<std::string> seen;  // the text each change handler run saw

    // The handler is attached last, so the limits and the first text leave seen empty. It captures
    // this, so a Spin must not be copied or moved.
    Spin(int min, int max, const std::string& text) {
        edit.SetMinValue(min);
        edit.SetMaxValue(max);
        edit.SetText(text);
        edit.OnChange = [this](TObject&) { seen.push_back(edit.Text()); };
    }
};

// Reading does not clamp: 300 stays 300 in 1..255. Leading blanks and one sign are accepted, but a
// trailing blank, a second sign or a number beyond 32 bits makes the whole text unreadable and
// gives MinValue, here 1.
TEST(SpinEditValue, ReadsThirtyTwoBitDecimalOrMinValue) {
    struct Case {
        std::string text;
        int expected;
    } cases[] = {
        {"300", 300},  {"0", 0},           {"  42", 42},        {"+7", 7},
        {"-5", -5},    {"", 1},            {"-", 1},            {"+", 1},
        {"1.5", 1},    {"12a", 1},         {"42 ", 1},          {"--1", 1},
        {"+-1", 1},    {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", 1}, {"-2147483649", 1}, {"99999999999999999999999", 1}, {"0x10", 1},
    };
    for (const auto& c : cases) {
        Spin s(1, 255, c.text);
        EXPECT_EQ(s.edit.Value(), c.expected) << "text '" << c.text << "'";
        EXPECT_EQ(s.edit.Text(), c.text) << "reading must not touch the text";
        EXPECT_TRUE(s.seen.empty());
    }
}

// A value below MinValue becomes MinValue; otherwise one above MaxValue becomes MaxValue. For
// 10..5, a 7 is below 10 and shows 10, while 10 passes the first test and is cut to 5.
TEST(SpinEditValue, WritingClampsInTheStatedOrder) {
    struct Case {
        int min, max, written;
        std::string shown;
    } cases[] = {
        {0, 255, 300, "255"}, {1, 255, 0, "1"},  {0, 255, -7, "0"}, {0, 255, 17, "17"},
        {1, 1, 0, "0"},       {5, 5, 900, "900"},  // equal limits take any value as it is
        {1, 0, 0, "1"},       {1, 0, 1, "0"},      // MinValue above MaxValue
        {1, 0, 50, "0"},      {1, 0, -50, "1"},
        // With a gap between them the order shows: the minimum is tested first.
        {10, 5, 7, "10"},     {10, 5, 3, "10"},    {10, 5, 10, "5"}, {10, 5, 12, "5"},
    };
    for (const auto& c : cases) {
        // No written number shows as x, so each row changes the text and runs the handler once.
        Spin s(c.min, c.max, "x");
        s.edit.SetValue(c.written);
        EXPECT_EQ(s.edit.Text(), c.shown) << c.min << ".." << c.max << " := " << c.written;
        EXPECT_EQ(s.seen, std::vector<std::string>{c.shown});
    }
}

TEST(SpinEditText, RaisesTheHandlerOnlyOnARealChange) {
    Spin s(0, 255, "7");
    s.edit.SetValue(7);
    s.edit.SetText("7");
    EXPECT_TRUE(s.seen.empty());
    s.edit.SetText("07");  // same value, other text: a change
    EXPECT_EQ(s.seen, std::vector<std::string>{"07"});
}

// New limits do not touch the text; it is clamped at the next write, step or loss of focus.
TEST(SpinEditText, LimitsArePlainSettings) {
    Spin s(0, 255, "200");
    s.edit.SetMaxValue(6);
    s.edit.SetMinValue(1);
    EXPECT_EQ(s.edit.Text(), "200");
    EXPECT_EQ(s.edit.Value(), 200);
    EXPECT_TRUE(s.seen.empty());
}

// B's handler finishes before A's continues, so A can read B's new text straight after setting it.
TEST(SpinEditText, HandlersNestInsideTheWrite) {
    TSpinEdit a{"A"}, b{"B"};
    a.SetMaxValue(255);
    b.SetMaxValue(255);
    std::vector<std::string> log;
    a.OnChange = [&](TObject&) {
        log.push_back("A begins");
        b.SetValue(a.Value() * 2);
        log.push_back("A ends with B " + b.Text());
    };
    b.OnChange = [&](TObject&) { log.push_back("B " + b.Text()); };
    a.SetValue(5);
    EXPECT_EQ(log, (std::vector<std::string>{"A begins", "B 10", "A ends with B 10"}));
}

TEST(SpinEditInput, StepsGoThroughTheSetterAndStopAtTheLimits) {
    Spin s(0, 255, "254");
    s.edit.Step(+1);
    s.edit.Step(+1);  // at MaxValue: the text stays, nothing is raised
    s.edit.Step(-1);
    EXPECT_EQ(s.seen, (std::vector<std::string>{"255", "254"}));

    Spin huge(0, 255, "2147483647");
    huge.edit.Step(+1);
    EXPECT_EQ(huge.edit.Text(), "255");
    // Equal limits switch the clamping off, so the step itself has to stop at the ends of int.
    Spin equal(3, 3, "2147483647");
    equal.edit.Step(+1);  // no wrap to a negative number
    EXPECT_EQ(equal.edit.Text(), "2147483647");
    Spin low(3, 3, "-2147483648");
    low.edit.Step(-1);
    EXPECT_EQ(low.edit.Text(), "-2147483648");
}

TEST(SpinEditInput, StepsMoveByTheIncrement) {
    for (auto [direction, shown] : {std::pair{+1, "15"}, std::pair{-1, "5"}}) {
        Spin s(0, 255, "10");
        s.edit.SetIncrement(5);
        s.edit.Step(direction);
        EXPECT_EQ(s.seen, std::vector<std::string>{shown}) << "stepped " << direction;
    }
}

// Losing focus writes the value that was read back through the clamp. For 0..32 the text
// 2147483648 is unreadable, reads as 0 and is shown as 0; a 12 within its range stays and raises
// nothing.
TEST(SpinEditInput, FocusLossClampsWhatIsOutOfRange) {
    struct Case {
        int min, max;
        std::string typed, after;
        int runs;
    } cases[] = {
        {1, 255, "0", "1", 1},   {0, 255, "300", "255", 1}, {1, 255, "12", "12", 0}, {1, 0, "0", "1", 1},
        // A text that does not read as a number shows the value it reads as.
        {1, 255, "-", "1", 1},   {1, 255, "", "1", 1},      {0, 32, "2147483648", "0", 1},
        {0, 0, "abc", "0", 1},
    };
    for (const auto& c : cases) {
        Spin s(c.min, c.max, c.typed);
        s.edit.FocusLost();
        EXPECT_EQ(s.edit.Text(), c.after) << "typed '" << c.typed << "'";
        EXPECT_EQ(static_cast<int>(s.seen.size()), c.runs);
    }
    Spin inverted(1, 0, "abc");  // reads as MinValue 1, which the inverted range clamps to 0
    inverted.edit.FocusLost();
    EXPECT_EQ(inverted.edit.Text(), "0");
}

// The second argument is the separator to accept, so the comma passes here and the point does not.
// Some control characters pass too, but carriage return and line feed do not.
TEST(SpinEditInput, AcceptsOnlyTheCharactersOfANumber) {
    for (char32_t c : {U'0', U'9', U'+', U'-', U',', U'\b', U'\x16', U'\x18', U'\x03'})
        EXPECT_TRUE(TSpinEdit::AcceptsChar(c, U',')) << static_cast<int>(c);
    for (char32_t c : {U'a', U'.', U' ', U'\r', U'\n', U'$', U'\u00e9'})
        EXPECT_FALSE(TSpinEdit::AcceptsChar(c, U',')) << static_cast<int>(c);
}

}  // namespace
