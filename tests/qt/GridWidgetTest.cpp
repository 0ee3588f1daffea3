// The grid's table reads the model's cells: row 0 is the heading, writes of cells only repaint,
// and only a change of the counts resets the table.

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>

#include "TestBed.h"

namespace testbed {
namespace {

// Drives the string grid through its control and reads the result back from the Qt table that
// shows it. The constructor turns to the page at index 1 and sets 3 columns and 4 rows, so each
// test starts with one heading row and three data rows. Text and Heading ask the table's model,
// where row 0 is the grid's row 1 as long as one row is fixed.
class GridWidget : public TestBed {
protected:
    GridWidget() {
        // Qt calls a widget visible only when its ancestors are too, so the grid's page must be up
        // before a test asks about the header.
        form->Book.SetPageIndex(1);
        form->Grid.SetColCount(3);
        form->Grid.SetRowCount(4);
    }
    QTableView& View() const { return Widget<QTableView>("Grid"); }
    QAbstractItemModel& Table() const { return *View().model(); }
    std::string Text(int row, int col) const { return Table().index(row, col).data().toString().toStdString(); }
    std::string Heading(int col) const {
        return Table().headerData(col, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
    }
};

TEST_F(GridWidget, ShowsTheHeadingRowTheCellsAndTheColumnWidths) {
    const char* headings[] = {"Host", "IP Address", "Details"};
    const int widths[] = {40, 110, 200};
    for (int col = 0; col < 3; ++col) {
        form->Grid.SetCells(col, 0, headings[col]);
        form->Grid.SetColWidths(col, widths[col]);
    }
    // Cells take the column first: column 1 of grid row 3 is read back below as Text(2, 1), row
    // first.
    form->Grid.SetCells(1, 3, "010.000.000.004");
    ASSERT_EQ(Table().rowCount(), 3);
    ASSERT_EQ(Table().columnCount(), 3);
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(Heading(col), headings[col]);
        EXPECT_EQ(View().columnWidth(col), widths[col]);
    }
    EXPECT_TRUE(View().horizontalHeader()->isVisible());
    EXPECT_EQ(Text(2, 1), "010.000.000.004");
    EXPECT_EQ(Text(0, 1), "");
    EXPECT_FALSE(Table().flags(Table().index(2, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(View().editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(GridWidget, WithoutFixedRowsEveryRowIsData) {
    form->Grid.SetCells(0, 0, "first");
    // The text was written while row 0 was still the heading; it must turn up as data without
    // being written again.
    form->Grid.SetFixedRows(0);
    EXPECT_EQ(Table().rowCount(), 4);
    EXPECT_EQ(Text(0, 0), "first");
    EXPECT_FALSE(View().horizontalHeader()->isVisible());
}

TEST_F(GridWidget, WritingCellsRepaintsAndOnlyNewCountsReset) {
    QSignalSpy resets(&Table(), &QAbstractItemModel::modelReset);
    // One reset for 3 to 4 columns and one for 4 to 257 rows make the two expected.
    form->Grid.SetColCount(4);
    form->Grid.SetRowCount(257);
    EXPECT_EQ(resets.count(), 2);
    for (int row = 1; row < 257; ++row)
        for (int col = 0; col < 4; ++col) form->Grid.SetCells(col, row, std::to_string(row * 10 + col));
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(Table().rowCount(), 256);
    // Table row 255 is grid row 256, so column 3 holds 256 * 10 + 3.
    EXPECT_EQ(Text(255, 3), "2563");

    form->Grid.SetRowCount(5);
    EXPECT_EQ(resets.count(), 3);
    EXPECT_EQ(Table().rowCount(), 4);
    // Grid row 4 keeps its 4 * 10 + 2 through the shrinking.
    EXPECT_EQ(Text(3, 2), "42");
    EXPECT_EQ(Text(4, 2), "");  // beyond the rows: nothing, and no failure
}

}  // namespace
}  // namespace testbed
