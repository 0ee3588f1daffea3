/*
 * Drives a scroll bar through its setters, its user steps, its geometry and its presses, and
 * checks the position, the OnChange runs and the view updates that result. Each case starts from a
 * bar of its own. The settings tests fix the base rule: a call clamps and stores first, then
 * raises OnChange once if the position moved. The input tests show that steps and drags end in
 * that same rule. The layout tests fix the pixel arithmetic, and the press tests rely on those
 * numbers to say which part a place hits and how far a drag moves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <stdexcept>
#include <vector>

#include "controls/ScrollBar.h"

using controls::TFingerReach;
using controls::TObject;
using controls::TScrollBar;
using controls::TScrollBarKind;
using controls::TScrollBarLayout;
using controls::TScrollBarPart;

namespace {

// The defaulted comparison lets EXPECT_EQ compare whole triples and vectors of them, so a handler
// that saw one stale value out of three fails the test.
struct Triple {
    int min, max, position;
    bool operator==(const Triple&) const = default;
};

// A bar that records, for every OnChange, the triple the handler saw, and counts view updates.
struct Bar {
    // The handler and the view callback hold the address of this struct, so a Bar must stay where
    // it was built and not be copied or moved.
    TScrollBar bar{"Bar"};
    std::vector<Triple> changes;
    int viewUpdates = 0;

    // The starting values go in before OnChange and the view are attached, so setting up leaves
    // changes empty and viewUpdates at 0. SetParams takes the position first, while this
    // constructor and Triple put it last.
    Bar(int min, int max, int position) {
        bar.SetParams(position, min, max);
        bar.OnChange = [this](TObject&) { changes.push_back(Now()); };
        bar.SetView([this] { ++viewUpdates; });
    }
    Triple Now() const { return {bar.Min(), bar.Max(), bar.Position()}; }
};

// Clamping follows the new limits: with 1..255 at 192, SetMax(126) pulls the position down to 126
// and raises, while SetMin(1) on 192..255 at 192 leaves it alone and raises nothing. When the
// limits are equal, as in 7..7, a written 0 becomes 7.
TEST(ScrollBarSettings, ClampStoreAndRaiseOnlyWhenThePositionMoves) {
    enum class Op { Min, Max, Position, Params };
    struct Case {
        const char* what;
        Triple start;
        Op op;
        int value;
        Triple params;  // for Op::Params: min, max, position
        Triple end;
        bool raised;
    } cases[] = {
        {"max below the position", {1, 255, 192}, Op::Max, 126, {}, {1, 126, 126}, true},
        {"min above the position", {0, 100, 0}, Op::Min, 2, {}, {2, 100, 2}, true},
        {"min that leaves the position", {192, 255, 192}, Op::Min, 1, {}, {1, 255, 192}, false},
        {"max that leaves the position", {0, 100, 0}, Op::Max, 255, {}, {0, 255, 0}, false},
        {"position unchanged", {0, 255, 0}, Op::Position, 0, {}, {0, 255, 0}, false},
        {"position moved", {0, 255, 0}, Op::Position, 77, {}, {0, 255, 77}, true},
        {"position above max", {0, 255, 10}, Op::Position, 999, {}, {0, 255, 255}, true},
        {"position below min", {5, 9, 7}, Op::Position, -3, {}, {5, 9, 5}, true},
        {"all three, position clamped to the new min", {0, 100, 50}, Op::Params, 0, {10, 20, 5}, {10, 20, 10}, true},
        {"all three, same position", {0, 100, 50}, Op::Params, 0, {0, 999, 50}, {0, 999, 50}, false},
        {"equal limits", {0, 100, 50}, Op::Params, 0, {7, 7, 0}, {7, 7, 7}, true},
    };
    // Each row gets a new bar, so changes holds only what the one call under test raised.
    for (const auto& c : cases) {
        Bar b(c.start.min, c.start.max, c.start.position);
        switch (c.op) {
        case Op::Min: b.bar.SetMin(c.value); break;
        case Op::Max: b.bar.SetMax(c.value); break;
        case Op::Position: b.bar.SetPosition(c.value); break;
        case Op::Params: b.bar.SetParams(c.params.position, c.params.min, c.params.max); break;
        }
        EXPECT_EQ(b.Now(), c.end) << c.what;
        // The handler runs once, after all three values are stored.
        EXPECT_EQ(b.changes, c.raised ? std::vector<Triple>{c.end} : std::vector<Triple>{}) << c.what;
    }
}

// Each call would leave Min above Max: 192 over 126, 0 under 1, and 10 over 9. The limits are
// checked before anything is stored or announced, so after the exception the old triple stands and
// neither the handler nor the view has run.
TEST(ScrollBarSettings, MinAboveMaxIsRefusedAndChangesNothing) {
    Bar b(1, 126, 1);
    EXPECT_THROW(b.bar.SetMin(192), std::out_of_range);
    EXPECT_THROW(b.bar.SetMax(0), std::out_of_range);
    EXPECT_THROW(b.bar.SetParams(5, 10, 9), std::out_of_range);
    EXPECT_EQ(b.Now(), (Triple{1, 126, 1}));
    EXPECT_TRUE(b.changes.empty());
    EXPECT_EQ(b.viewUpdates, 0);
}

// View updates and OnChange follow different conditions: the view is told when any of the three
// values changes, the handler only when the position does.
TEST(ScrollBarSettings, NothingAtAllForAnUnchangedTriple) {
    Bar b(0, 255, 9);
    b.bar.SetMin(0);
    b.bar.SetMax(255);
    b.bar.SetPosition(9);
    EXPECT_EQ(b.viewUpdates, 0);
    EXPECT_TRUE(b.changes.empty());
    b.bar.SetMax(300);  // a new range alone is shown but raises nothing
    EXPECT_EQ(b.viewUpdates, 1);
    EXPECT_TRUE(b.changes.empty());
}

// The window shows the step sizes too, so a new one must reach it; an unchanged one need not.
TEST(ScrollBarSettings, NewStepSizesAreShown) {
    // The first two writes of 1 count no update, so a new bar already has both step sizes at 1.
    // The later 2 and 16 differ and count one each.
    Bar b(0, 255, 0);
    b.bar.SetSmallChange(1);
    b.bar.SetLargeChange(1);
    EXPECT_EQ(b.viewUpdates, 0);
    b.bar.SetSmallChange(2);
    b.bar.SetLargeChange(16);
    EXPECT_EQ(b.viewUpdates, 2);
    EXPECT_TRUE(b.changes.empty());
}

// OnChange runs before SetPosition returns, so a handler may set another control and the caller
// finds it done: 30 on the first bar has already made 60 on the other, with that bar's own handler
// run once.
TEST(ScrollBarSettings, HandlerSettingsNestInsideTheCall) {
    Bar b(0, 100, 0);
    TScrollBar other{"Other"};
    b.bar.OnChange = [&](TObject&) { other.SetPosition(b.bar.Position() * 2); };
    int otherRuns = 0;
    other.OnChange = [&](TObject&) { ++otherRuns; };
    b.bar.SetPosition(30);
    EXPECT_EQ(other.Position(), 60);
    EXPECT_EQ(otherRuns, 1);
}

// In the range 2..22 with a page of 5, the steps give 3, 2, then 7 for the page, 22 and 2 for the
// ends. A step that clamps back to the current position raises nothing, which is why the repeated
// calls leave no entry in the list.
TEST(ScrollBarUserInput, StepsPagesEndsAndDragsGoThroughTheSameStep) {
    Bar b(2, 22, 2);
    b.bar.SetLargeChange(5);
    b.bar.LineStep(+1);
    b.bar.LineStep(-1);
    b.bar.LineStep(-1);  // already at Min: nothing
    b.bar.PageStep(+1);
    b.bar.ScrollToMax();
    b.bar.ScrollToMax();  // already there: nothing
    b.bar.ScrollToMin();
    // Track clamps like a setter, so the 40 ends at 22, and the second 4 is dropped as unchanged.
    for (int p : {3, 4, 4, 6, 40}) b.bar.Track(p);  // a drag raises once per new position
    std::vector<int> seen;
    for (const Triple& t : b.changes) seen.push_back(t.position);
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 7, 22, 2, 3, 4, 6, 22}));
}

// Being disabled stops only the user's methods. The setters still work and still raise, so
// SetMax(6) pulls the position from 10 to 6 and the handler sees 0..6 at 6.
TEST(ScrollBarUserInput, ADisabledBarTakesNoInputButCodeStillMovesIt) {
    Bar b(0, 255, 10);
    b.bar.SetEnabled(false);
    b.bar.LineStep(1);
    b.bar.PageStep(-1);
    b.bar.ScrollToMin();
    b.bar.ScrollToMax();
    b.bar.Track(100);
    EXPECT_EQ(b.bar.Position(), 10);
    EXPECT_TRUE(b.changes.empty());
    b.bar.SetMax(6);
    EXPECT_EQ(b.changes, (std::vector<Triple>{{0, 6, 6}}));
}

// The step times its direction, added to the position, must be worked out in more than 32 bits and
// clamped only afterwards. From INT_MAX a step of INT_MAX would otherwise wrap to a negative
// number instead of staying at the end.
TEST(ScrollBarUserInput, StepsAtTheEndsOfIntStayInRange) {
    Bar b(INT_MIN, INT_MAX, INT_MAX);
    b.bar.SetSmallChange(INT_MAX);
    b.bar.LineStep(1);
    EXPECT_EQ(b.bar.Position(), INT_MAX);
    b.bar.SetPosition(INT_MIN);
    b.bar.LineStep(-1);
    EXPECT_EQ(b.bar.Position(), INT_MIN);
    b.bar.SetLargeChange(INT_MIN);
    b.bar.PageStep(INT_MIN);  // INT_MIN × INT_MIN: far above the range
    EXPECT_EQ(b.bar.Position(), INT_MAX);
}

// A bar 100 long and 10 wide over 0..100 at 50: arrows of 10, a trough of 80, the smallest
// thumb (16) at 32 of its travel of 64, so the thumb stands from 42 to 58 along the bar.
TScrollBar& Middle(TScrollBar& bar, int largeChange = 1) {
    // No kind is set, so the figures count on a new bar being horizontal: the width of 100 is the
    // length and the height of 10 gives the arrows.
    bar.SetBounds(0, 0, 100, 10);
    bar.SetParams(50, 0, 100);
    // A page of 10 would claim 80 × 10 / 110, about 7 pixels, which is below the smallest thumb.
    // The thumb therefore stays 16 long with either page size used here, and the places in the
    // tests hold for both.
    bar.SetLargeChange(largeChange);
    return bar;
}

// The thumb is trough × page / (range + page), rounded and at least 16 where the trough has room;
// the offset is the position's share of what remains. For 249 by 8 over 0..30 at 15 with a page of
// 10, the arrows take 8 each, the trough is 233, the thumb 58.25 and so 58, and half of the
// remaining 175 is 87.5 and so 88.
TEST(ScrollBarLayout, ArrowsTroughAndThumbFromSizeRangePositionAndPage) {
    struct Case {
        const char* what;
        int width, height;
        TScrollBarKind kind;
        int min, max, position, largeChange;
        TScrollBarLayout layout;  // arrow, trough, thumb, offset
    } cases[] = {
        {"an octet at 0", 65, 9, TScrollBarKind::sbHorizontal, 0, 255, 0, 1, {9, 47, 16, 0}},
        {"an octet at 128", 65, 9, TScrollBarKind::sbHorizontal, 0, 255, 128, 1, {9, 47, 16, 16}},
        {"an octet at the end of its travel", 65, 9, TScrollBarKind::sbHorizontal, 0, 255, 255, 1, {9, 47, 16, 31}},
        {"a page's share of the trough, rounded", 249, 8, TScrollBarKind::sbHorizontal, 0, 30, 15, 10, {8, 233, 58, 88}},
        {"vertical: the width gives the arrows", 17, 100, TScrollBarKind::sbVertical, 0, 100, 100, 100, {17, 66, 33, 33}},
        {"a trough too short for the smallest thumb", 20, 9, TScrollBarKind::sbHorizontal, 0, 10, 10, 1, {9, 2, 1, 1}},
        {"arrows of half a short bar, no trough", 10, 17, TScrollBarKind::sbHorizontal, 0, 10, 5, 1, {5, 0, 0, 0}},
        {"no range: the thumb fills the trough", 100, 10, TScrollBarKind::sbHorizontal, 7, 7, 7, 5, {10, 80, 80, 0}},
        {"a page below nothing is none", 100, 10, TScrollBarKind::sbHorizontal, 0, 10, 0, -50, {10, 80, 16, 0}},
        {"the whole of int", 100, 10, TScrollBarKind::sbHorizontal, INT_MIN, INT_MAX, 0, INT_MAX, {10, 80, 27, 27}},
        {"no size", 0, 0, TScrollBarKind::sbVertical, 0, 10, 3, 1, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        TScrollBar bar{"Bar"};
        bar.SetBounds(0, 0, c.width, c.height);
        bar.SetKind(c.kind);
        // All three values go in together. Setting them one by one could put Min above Max on the
        // way, which the bar refuses with an exception.
        bar.SetParams(c.position, c.min, c.max);
        bar.SetLargeChange(c.largeChange);
        const TScrollBarLayout l = bar.Layout();
        EXPECT_EQ(l, c.layout) << c.what << ": " << l.arrow << ' ' << l.trough << ' ' << l.thumb << ' ' << l.offset;
    }
}

// Parts are half open: a place at a part's start belongs to it, a place at its end to the next, so
// 42 is the thumb and 58 the trough after it. Places beyond the bar count as the nearer arrow.
TEST(ScrollBarLayout, PartsUnderAMouseAndAFinger) {
    TScrollBar bar{"Bar"};
    Middle(bar);
    using P = TScrollBarPart;
    // The thumb's reach is spread evenly about its middle at 50, giving 35 to 65, while the
    // arrows' reach is measured inwards from each end of the bar.
    const TFingerReach finger{.thumb = 30, .arrows = 20};
    struct Case {
        double place;
        TFingerReach reach;
        P part;
    } cases[] = {
        {-3, {}, P::sbSubLine},     {9.9, {}, P::sbSubLine},   {10, {}, P::sbSubPage},  {41.9, {}, P::sbSubPage},
        {42, {}, P::sbThumb},       {57.9, {}, P::sbThumb},    {58, {}, P::sbAddPage},  {89.9, {}, P::sbAddPage},
        {90, {}, P::sbAddLine},     {120, {}, P::sbAddLine},
        // The finger's thumb is 30 long, from 35 to 65; its arrows reach 20 from each end.
        {35, finger, P::sbThumb},   {64.9, finger, P::sbThumb}, {65, finger, P::sbAddPage}, {34.9, finger, P::sbSubPage},
        {19.9, finger, P::sbSubLine}, {20, finger, P::sbSubPage}, {80, finger, P::sbAddLine}, {79.9, finger, P::sbAddPage},
        // A reach shorter than the part takes no more than the part.
        {9, {.thumb = 4, .arrows = 4}, P::sbSubLine}, {10, {.thumb = 4, .arrows = 4}, P::sbSubPage},
    };
    for (const auto& c : cases) EXPECT_EQ(bar.PartAt(c.place, c.reach), c.part) << c.place << " reach " << c.reach.thumb;
    // At the start of its travel the thumb stands beside the arrow, and a finger there takes the thumb.
    bar.SetPosition(0);
    // Widened to 30, the thumb at 10 to 26 reaches from 3 to 33 and overlaps the arrow. The thumb
    // has to be tested before the arrows, or a finger could hardly take it at the ends of its
    // travel.
    EXPECT_EQ(bar.PartAt(5, finger), P::sbThumb);
    EXPECT_EQ(bar.PartAt(5), P::sbSubLine);
}

// PositionAt takes the place where the thumb starts, not where the pointer is. Its answer is
// (place - 10) / 64 × 100, rounded and clamped: 42 gives 50, and 10.32 gives 0.5, so 1.
TEST(ScrollBarLayout, PositionUnderTheThumbAndWhereTheTroughPages) {
    TScrollBar bar{"Bar"};
    Middle(bar);
    const std::pair<double, int> positions[] = {
        {10, 0}, {42, 50}, {74, 100}, {-20, 0}, {300, 100},
        {10.32, 1},   // half a position rounds up
        {10.3, 0},    // less than half down
    };
    for (const auto& [place, position] : positions) EXPECT_EQ(bar.PositionAt(place), position) << place;
    // PageTowards compares the place with the thumb alone, so 95 answers 1 although an arrow is
    // there.
    const std::pair<double, int> pages[] = {{20, -1}, {41.9, -1}, {42, 0}, {57.9, 0}, {58, 1}, {95, 1}};
    for (const auto& [place, direction] : pages) EXPECT_EQ(bar.PageTowards(place), direction) << place;
    // A thumb that cannot travel stays where the position has it.
    bar.SetParams(7, 7, 7);
    // With equal limits the thumb fills the trough and its travel is 0, so there is no distance to
    // divide by and the current position is the answer.
    EXPECT_EQ(bar.PositionAt(60), 7);
}

// The press makes the first step itself and each Repeat adds one, so 50 becomes 51 and then 53.
// Release clears the held part, and a Repeat after it must do nothing, as a timer may already be
// on its way.
TEST(ScrollBarPress, AHeldArrowRepeatsItsStepUntilReleased) {
    TScrollBar bar{"Bar"};
    Middle(bar);
    bar.Press(95);
    EXPECT_EQ(bar.Position(), 51) << "the first step at the press";
    EXPECT_TRUE(bar.Repeating());
    EXPECT_EQ(bar.Held(), TScrollBarPart::sbAddLine);
    bar.Repeat();
    bar.Repeat();
    EXPECT_EQ(bar.Position(), 53);
    bar.Release();
    EXPECT_FALSE(bar.Repeating());
    EXPECT_EQ(bar.Held(), TScrollBarPart::sbNone);
    bar.Repeat();  // a timer that fires late
    EXPECT_EQ(bar.Position(), 53);
}

// Each Repeat checks the thumb against the press again. At 60 the thumb stands from 48 to 64 and
// 70 is still past it, so one more page follows; at 70 it covers the press and Repeating turns
// false.
TEST(ScrollBarPress, AHeldTroughPagesOnlyUntilTheThumbReachesThePress) {
    TScrollBar bar{"Bar"};
    Middle(bar, 10).SetPosition(0);
    bar.Press(70);
    std::vector<int> seen{bar.Position()};
    for (int i = 0; i < 10; ++i) {
        bar.Repeat();
        if (seen.back() != bar.Position()) seen.push_back(bar.Position());
    }
    // At 70 the thumb stands from 55 to 71, over the press: no further, though still held.
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_FALSE(bar.Repeating());
    // Pressed above a thumb that has passed the press, it pages back; never on past it.
    bar.Release();
    bar.Press(20);
    EXPECT_EQ(bar.Position(), 60);
}

// The press remembers how far into the thumb it landed, here 8, and each move takes that off
// again. MoveTo(50) thus changes nothing, and MoveTo(26) puts the start at 18: 8 of 64 is 12.5,
// which rounds to 13.
TEST(ScrollBarPress, ADraggedThumbKeepsWhereItWasTaken) {
    TScrollBar bar{"Bar"};
    Middle(bar);
    std::vector<int> changes;
    bar.OnChange = [&](TObject&) { changes.push_back(bar.Position()); };
    bar.Press(50);  // 8 into the thumb
    EXPECT_FALSE(bar.Repeating());
    bar.MoveTo(50);
    bar.MoveTo(26);  // the thumb's start at 18: an eighth of its travel
    bar.MoveTo(500);
    bar.MoveTo(-500);
    EXPECT_EQ(changes, (std::vector<int>{13, 100, 0}));
    bar.Release();
    bar.MoveTo(50);  // no press: no drag
    EXPECT_EQ(bar.Position(), 0);
    // Places that are no numbers move nothing and press nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The last drag left the position at 0, so the thumb stands from 10 to 26 and 18 takes hold of
    // it. The calls that follow are therefore refused for their numbers, not for want of a drag.
    bar.Press(18);
    bar.MoveTo(nan);
    bar.MoveTo(inf);
    bar.MoveTo(30, nan, 0);
    EXPECT_EQ(changes, (std::vector<int>{13, 100, 0})) << "a drag at NaN or infinity";
    bar.Release();
    bar.Press(nan);
    bar.Touch(inf, {}, 0, 0);
    bar.Release();
    EXPECT_FALSE(bar.Repeating());
    EXPECT_EQ(bar.Position(), 0);
    // A disabled bar is neither pressed nor dragged.
    bar.SetEnabled(false);
    bar.Press(95);
    bar.MoveTo(80);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_FALSE(bar.Repeating());
}

// A touch acts late because the same finger may be scrolling the page. It becomes a step on
// Release, a held part on the first Repeat, a drag when it moves along the bar from the thumb, or
// nothing when it moves across, leaves an arrow or is cancelled. Once decided it stays so: after a
// move across from the thumb, a later move along does not drag.
TEST(ScrollBarPress, AFingerWaitsUntilItIsClearWhatItMeans) {
    enum class Op { Move, Repeat, Release, Cancel };
    struct Step {
        Op op;
        // The place is measured along the bar, while along and across are screen coordinates that
        // are compared with the (100, 100) of the touch to tell a tremble from a move. The drag
        // row goes from 50 to 70, so the thumb's start goes from 42 to 62 and 52 of 64 gives 81.
        double place = 0, along = 0, across = 0;
    };
    struct Case {
        const char* what;
        double place;  // where it went down, on the screen at (100, 100)
        std::vector<Step> steps;
        int position;  // from 50, a page of 10
        bool repeating;
    } cases[] = {
        {"down on an arrow, nothing yet", 95, {}, 50, true},
        {"a tap on an arrow steps", 95, {{Op::Release}}, 51, false},
        {"a tap in the trough pages", 75, {{Op::Release}}, 60, false},
        {"a tap on the thumb does nothing", 50, {{Op::Release}}, 50, false},
        {"a tremble within the slop is still a tap", 95, {{Op::Move, 96, 108, 92}, {Op::Release}}, 51, false},
        {"held still on an arrow repeats from then", 95, {{Op::Repeat}, {Op::Repeat}, {Op::Release}}, 52, false},
        {"held still in the trough pages", 75, {{Op::Repeat}}, 60, true},
        {"across from the thumb is the page's", 50, {{Op::Move, 55, 105, 130}, {Op::Move, 90, 160, 140}, {Op::Release}}, 50, false},
        {"across from an arrow is the page's", 95, {{Op::Move, 95, 100, 70}, {Op::Repeat}, {Op::Release}}, 50, false},
        {"along from an arrow is nothing", 95, {{Op::Move, 60, 70, 100}, {Op::Release}}, 50, false},
        {"along from the thumb drags it from where it went down", 50, {{Op::Move, 70, 120, 101}}, 81, false},
        {"taken by the page's scrolling", 95, {{Op::Cancel}}, 50, false},
    };
    for (const auto& c : cases) {
        TScrollBar bar{"Bar"};
        Middle(bar, 10);
        bar.Touch(c.place, {.thumb = 30, .arrows = 20}, 100, 100);
        for (const Step& s : c.steps) {
            switch (s.op) {
            case Op::Move: bar.MoveTo(s.place, s.along, s.across); break;
            case Op::Repeat: bar.Repeat(); break;
            case Op::Release: bar.Release(); break;
            case Op::Cancel: bar.Cancel(); break;
            }
        }
        EXPECT_EQ(bar.Position(), c.position) << c.what;
        // Repeating is already true right after a touch on an arrow, before any step, so that the
        // caller keeps its timer running. A Repeat that has stepped also uses up the tap: two of
        // them and a Release give 52, not 53.
        EXPECT_EQ(bar.Repeating(), c.repeating) << c.what;
    }
}

}  // namespace
