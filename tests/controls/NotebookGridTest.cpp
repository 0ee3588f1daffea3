/*
 * Checks how a tabbed notebook turns its pages and how a string grid keeps its sizes, widths and
 * texts. A page turn goes through OnChange first, which can refuse it, and the fixture records
 * what the handler saw at that moment. The grid tests count calls of the view callback to tell
 * real changes from repeated settings, then cover shrinking, heading rows, shown widths and bad
 * indexes. Notebook indexes out of range are ignored, whereas the grid's cell and width calls
 * throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "controls/StringGrid.h"
#include "controls/TabbedNotebook.h"

using namespace controls;

namespace {

struct Notebook {
    TTabbedNotebook nb{"Notebook"};
    std::vector<std::string> seen;  // "old->new" with the new page's visibility at that moment
    bool allow = true;

    Notebook() {
        nb.SetBounds(0, 0, 200, 100);
        nb.AddPage("A", "First");
        nb.AddPage("B", "Second");
        nb.AddPage("C", "Third");
        // Runs before the turn, so PageIndex() is still the old page. Were the new page shown too
        // early, " visible" would be added and the expected strings would no longer match.
        nb.OnChange = [this](TObject&, int tab, bool& allowChange) {
            seen.push_back(std::to_string(nb.PageIndex()) + "->" + std::to_string(tab) +
                           (nb.Page(tab).Visible() ? " visible" : ""));
            allowChange = allow;
        };
    }
};

TEST(TabbedNotebook, AsksBeforeTurningAndIgnoresNonChanges) {
    Notebook n;
    n.nb.SetPageIndex(2);
    n.nb.SetPageIndex(2);
    // With three pages the valid indexes are 0 to 2; 3 and -1 leave the page as it is without
    // asking the handler.
    n.nb.SetPageIndex(3);
    n.nb.SetPageIndex(-1);
    EXPECT_EQ(n.seen, std::vector<std::string>{"0->2"});
    EXPECT_EQ(n.nb.PageIndex(), 2);
    EXPECT_TRUE(n.nb.Page(2).Visible());
    EXPECT_FALSE(n.nb.Page(0).Visible());
}

TEST(TabbedNotebook, AHandlerMayRefuse) {
    Notebook n;
    n.allow = false;
    n.nb.SetPageIndex(1);
    EXPECT_EQ(n.nb.PageIndex(), 0);
    EXPECT_TRUE(n.nb.Page(0).Visible());
    EXPECT_FALSE(n.nb.Page(1).Visible());
}

TEST(TabbedNotebook, ArrowKeysWrapAround) {
    Notebook n;
    // From page 0 a step back wraps to 2, a step on wraps to 0, and the next reaches 1.
    n.nb.StepPage(-1);
    n.nb.StepPage(+1);
    n.nb.StepPage(+1);
    EXPECT_EQ(n.seen, (std::vector<std::string>{"0->2", "2->0", "0->1"}));
}

TEST(TabbedNotebook, PagesFillTheAreaBelowTheTabs) {
    Notebook n;
    const TRect page = n.nb.Page(1).BoundsRect();
    EXPECT_EQ(page, n.nb.ClientRect());
    n.nb.SetBounds(0, 0, 300, 150);
    // Page 1 is not the one showing, yet it follows the resize: hidden pages are laid out too,
    // with the frame taken off on both sides.
    EXPECT_EQ(n.nb.Page(1).Width(), 300 - 2 * TTabbedNotebook::kFrame);
}

TEST(StringGrid, CountsWidthsAndCells) {
    TStringGrid grid{"Grid"};
    int views = 0;
    grid.SetView([&] { ++views; });
    grid.SetColCount(4);
    grid.SetRowCount(3);
    grid.SetCells(3, 2, "last");
    grid.SetColWidths(3, 200);
    EXPECT_EQ(grid.Cells(3, 2), "last");
    EXPECT_EQ(grid.ColWidths(3), 200);
    EXPECT_EQ(grid.ColWidths(0), grid.DefaultColWidth());

    // The setup above did change the grid, so the count restarts before the same values are set
    // again.
    views = 0;
    grid.SetColCount(4);
    grid.SetCells(3, 2, "last");
    grid.SetColWidths(3, 200);
    EXPECT_EQ(views, 0) << "unchanged settings show nothing new";

    grid.SetRowCount(5);  // growing keeps what was there
    EXPECT_EQ(grid.Cells(3, 2), "last");
    EXPECT_EQ(grid.Cells(3, 4), "");
    grid.SetColCount(2);
    grid.SetColCount(4);
    EXPECT_EQ(grid.Cells(3, 2), "") << "a dropped column comes back empty";
}

// The page lays the grid out from these: headings beyond the rows, or a column of negative
// width, would leave the table with rows that are not there or narrower than its columns.
TEST(StringGrid, HeadingsAreTheFixedRowsThatExistAndNegativeWidthsShowAsNone) {
    // The headings are the fixed rows kept between 0 and the row count: 3 fixed of 2 rows gives 2,
    // and -1 gives 0.
    const struct {
        int fixedRows, rowCount, headings;
    } cases[] = {{1, 5, 1}, {2, 5, 2}, {0, 5, 0}, {-1, 5, 0}, {3, 2, 2}, {1, 0, 0}};
    for (const auto& c : cases) {
        TStringGrid grid{"Grid"};
        grid.SetRowCount(c.rowCount);
        grid.SetFixedRows(c.fixedRows);
        EXPECT_EQ(grid.HeadingRows(), c.headings) << c.fixedRows << " fixed of " << c.rowCount;
    }
    TStringGrid grid{"Grid"};
    grid.SetColCount(3);
    grid.SetColWidths(0, 40);
    grid.SetColWidths(1, -7);
    grid.SetColWidths(2, 110);
    EXPECT_EQ(grid.ShownColWidth(1), 0);
    EXPECT_EQ(grid.ShownColWidth(2), 110);
    // 40 + 0 + 110: the column of -7 adds nothing and does not shorten the total.
    EXPECT_EQ(grid.ShownWidth(), 150);
    grid.SetColCount(0);
    EXPECT_EQ(grid.ShownWidth(), 0);
}

TEST(StringGrid, OutOfRangeIsAnError) {
    TStringGrid grid{"Grid"};
    grid.SetColCount(4);
    grid.SetRowCount(2);
    EXPECT_THROW(grid.SetColWidths(4, 10), std::out_of_range);
    // Column comes first, then row: with two rows, row 2 is one past the end.
    EXPECT_THROW(grid.SetCells(0, 2, "x"), std::out_of_range);
    EXPECT_THROW(grid.SetCells(-1, 0, "x"), std::out_of_range);
    EXPECT_THROW((void)grid.Cells(4, 0), std::out_of_range);
    // Unlike a bad index, a negative count does not throw; it becomes 0.
    grid.SetRowCount(-3);
    EXPECT_EQ(grid.RowCount(), 0);
}

}  // namespace
