#include "QtStringGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "QtTextField.h"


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

// The cell being edited shows the editor's text on the window colour, its selection in the
// highlight and its caret, as a field would; every other cell as the table paints it.
class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(const TStringGrid& grid, const QtGridModel& model, QObject* parent)
        : QStyledItemDelegate(parent), grid_(grid), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!grid_.Editing() || index.column() != grid_.Col() || index.row() + model_.Headings() != grid_.Row())
            return QStyledItemDelegate::paint(painter, option, index);
        const TCustomEdit& editor = grid_.Editor();
        const QString text = QString::fromStdString(editor.Text());
        const QFontMetrics metrics(option.font);
        const QRect box = option.rect.adjusted(0, 0, -1, -1);
        const int left = box.left() + 3;
        const auto x = [&](int place) { return left + metrics.horizontalAdvance(text.left(editor.Utf16Place(place))); };
        painter->save();
        painter->fillRect(option.rect, option.palette.base());
        if (editor.SelLength() > 0) {
            const int from = x(editor.SelStart()), to = x(editor.SelStart() + editor.SelLength());
            painter->fillRect(QRect(from, box.top() + 2, to - from, box.height() - 3), option.palette.highlight());
        }
        painter->setFont(option.font);
        painter->setPen(option.palette.text().color());
        painter->drawText(QRect(left, box.top(), box.width() - 3, box.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->drawLine(x(editor.Caret()), box.top() + 3, x(editor.Caret()), box.bottom() - 3);
        painter->setPen(option.palette.highlight().color());
        painter->drawRect(box);
        painter->restore();
    }

private:
    const TStringGrid& grid_;
    const QtGridModel& model_;
};

}  // namespace

QtStringGrid::QtStringGrid(TStringGrid& grid, TApplication& application, QWidget* parent)
    : QTableView(parent),
      grid_(grid),
      application_(application),
      model_(grid),
      link_(*this, grid, [this] { ShowModel(); }) {
    setItemDelegate(new CellPainter(grid_, model_, this));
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
    // The model's current cell, while it has one, is the table's, and in view.
    if (grid_.Row() >= model_.Headings()) {
        const QModelIndex current = model_.index(grid_.Row() - model_.Headings(), grid_.Col());
        if (current != currentIndex()) {
            selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
            scrollTo(current);
        }
    }
    // The keyboard of the cell being edited, for an input method.
    const Qt::InputMethodHints hints = grid_.Editing() ? HintsFor(grid_.Editor().InputKind()) : Qt::ImhNone;
    if (inputMethodHints() != hints) setInputMethodHints(hints);
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

// A press on a cell is the model's too, once the table has done what it does for a read grid.
void QtStringGrid::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !at.isValid() || !grid_.HasEditableCells()) return;
    const int col = at.column(), row = at.row() + model_.Headings();
    application_.Dispatch([&] { grid_.CellPress(col, row); });
    ShowModel();
}

// A drag across the cells would move the table's current cell by Qt's rules; while the grid has
// a current cell of its own, it is the model's alone.
void QtStringGrid::mouseMoveEvent(QMouseEvent* event) {
    if (grid_.HasEditableCells()) return event->accept();
    QTableView::mouseMoveEvent(event);
}

}  // namespace controls::qt
