// The grid's table reads the model's cells: row 0 is the heading, writes of cells only repaint,
// and only a change of the counts resets the table.

#include <QAbstractItemModel>
#include <QAccessible>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <cstdlib>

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

// Open cells take typing from Qt's keys and presses of the mouse, all of it decided by the model;
// the cell being edited and a checked cell's mark show in the table.
class GridEditWidget : public GridWidget {
protected:
    GridEditWidget() {
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col) form->Grid.SetCells(col, row, "r" + std::to_string(row) + "c" + std::to_string(col));
        form->Grid.SetCellEditable(1, 1, true);
        form->Grid.SetCellEditable(1, 3, true);
        MainWindow().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&MainWindow()));
    }
    QPoint Centre(int row, int col) const { return View().visualRect(Table().index(row - 1, col)).center(); }
    void ClickCell(int row, int col) { QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, Centre(row, col)); }
};

TEST_F(GridEditWidget, KeysAndTheMouseEditTheOpenCellsOnly) {
    ClickCell(3, 1);
    EXPECT_TRUE(View().hasFocus());
    EXPECT_EQ(form->ActiveControl(), &form->Grid);
    EXPECT_TRUE(form->Grid.Editing());
    EXPECT_EQ(View().currentIndex(), Table().index(2, 1)) << "the model's current cell is the table's";
    QTest::keyClicks(&View(), "x");
    QTest::keyClick(&View(), Qt::Key_Left);
    QTest::keyClick(&View(), Qt::Key_Backspace);
    QTest::keyClick(&View(), Qt::Key_Return);
    EXPECT_EQ(form->Grid.Cells(1, 3), "r3cx");
    EXPECT_EQ(Text(2, 1), "r3cx");
    EXPECT_FALSE(form->Grid.Editing());

    QTest::keyClick(&View(), Qt::Key_Up);  // to the open cell above, over the row between
    QTest::keyClicks(&View(), "10.0.0.1");
    QTest::keyClick(&View(), Qt::Key_Escape);
    EXPECT_EQ(form->Grid.Cells(1, 1), "r1c1");
    QTest::keyClicks(&View(), "7");
    QTest::keyClick(&View(), Qt::Key_Tab);
    EXPECT_EQ(form->Grid.Cells(1, 1), "7");
    EXPECT_FALSE(form->Grid.Editing()) << "Tab finishes and leaves";

    // A read cell takes nothing, by the mouse or the keys.
    ClickCell(2, 1);
    QTest::keyClicks(&View(), "9");
    EXPECT_EQ(form->Grid.Cells(1, 2), "r2c1");
}

TEST_F(GridEditWidget, TheEditedCellAndAMarkShow) {
    form->Grid.SetCellColor(1, 3, 0x90EE90);  // light green, as the model writes colours
    form->Grid.SetCellHint(1, 3, "right");
    const QModelIndex marked = Table().index(2, 1);
    EXPECT_EQ(marked.data(Qt::AccessibleDescriptionRole).toString(), "right");
    EXPECT_EQ(marked.data(Qt::ToolTipRole).toString(), "right");
    EXPECT_TRUE(Table().flags(marked) & Qt::ItemIsEditable);
    // A screen reader hears the mark as the cell's description, as a field's hint is heard.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&View());
    ASSERT_TRUE(table && table->tableInterface());
    QAccessibleInterface* heard = table->tableInterface()->cellAt(2, 1);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->text(QAccessible::Description), "right");
    EXPECT_EQ(heard->text(QAccessible::Name), "r3c1");
    EXPECT_FALSE(Table().flags(Table().index(1, 1)) & Qt::ItemIsEditable);
    // The mark's colour is painted; the current cell, being selected, is not the one looked at.
    ClickCell(1, 1);
    QTest::keyClick(&View(), Qt::Key_Return);
    const QImage image = View().viewport()->grab().toImage();
    const QRect cell = View().visualRect(marked);
    EXPECT_EQ(image.pixelColor(cell.left() + 2, cell.center().y()), QColor(0x90, 0xEE, 0x90));

    // Editing shows the editor's text; the model's cell holds it already.
    QTest::keyClick(&View(), Qt::Key_Return);
    QTest::keyClicks(&View(), "42");
    EXPECT_EQ(Text(0, 1), "r1c142");
    if (const char* dir = std::getenv("GRID_EDIT_GRAB")) MainWindow().grab().save(QString(dir) + "/grid-edit.png");
}

}  // namespace
}  // namespace testbed
