#include "QtStringGrid.h"

#include <QHeaderView>

namespace controls::qt {

namespace {

// The heading row is as high as the grid sets it. Qt would measure every heading, in the bold
// it sizes headings for, to suggest a height the row never takes, and so load fonts even for a
// grid on a page not shown.
class HeadingRow : public QHeaderView {
public:
    explicit HeadingRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        // As the table's own header is.
        setSectionsClickable(true);
    }
    QSize sizeHint() const override { return {length(), height()}; }
};

}  // namespace

QtStringGrid::QtStringGrid(TStringGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(grid), link_(*this, grid, [this] { ShowModel(); }) {
    setHorizontalHeader(new HeadingRow(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // Tab goes on to the next control; the arrow keys move from cell to cell.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A column is as wide as the grid says, and Qt need not measure the font for a minimum.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Only now: a header still shown would measure its texts for the model's columns.
    setModel(&model_);
    ShowModel();
}

void QtStringGrid::ShowModel() {
    ShowPlacement(*this, grid_);
    ShowFont(*this, grid_.Font(), QPalette::Text);
    // The heading row is a row of the grid, in the grid's font (Qt gives headers their own).
    horizontalHeader()->setFont(font());
    ShowColor(*this, QPalette::Base, grid_.Color());
    // Grid lines and the corners around the cells take the button face, not the parent's colour.
    ShowColor(*this, QPalette::Window, clBtnFace);
    model_.Refresh();
    horizontalHeader()->setVisible(grid_.FixedRows() > 0);
    verticalHeader()->setDefaultSectionSize(grid_.DefaultRowHeight());
    horizontalHeader()->setFixedHeight(grid_.DefaultRowHeight());
    for (int col = 0; col < grid_.ColCount(); ++col)
        if (columnWidth(col) != grid_.ColWidths(col)) setColumnWidth(col, grid_.ColWidths(col));
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

}  // namespace controls::qt
