#include "QtGridModel.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "QtColor.h"

namespace controls::qt {

QtGridModel::QtGridModel(const TStringGrid& grid) : grid_(grid), shape_(Current()) {}

QtGridModel::Shape QtGridModel::Current() const {
    // With 5 rows, 2 of them fixed, this gives one heading and 4 table rows; an empty grid has no
    // heading.
    const int headings = grid_.FixedRows() > 0 && grid_.RowCount() > 0 ? 1 : 0;
    return {std::max(grid_.ColCount(), 0), std::max(grid_.RowCount() - headings, 0), headings};
}

void QtGridModel::Refresh() {
    if (Current() == shape_) return;
    beginResetModel();
    shape_ = Current();
    endResetModel();
}

// Never throws: the view may ask for any index, and nothing may escape into Qt's event loop.
const std::string* QtGridModel::Cell(int col, int row) const {
    // Checked against the grid itself, not shape_, which is out of date between a change of the
    // grid and the next Refresh.
    if (col < 0 || col >= grid_.ColCount() || row < 0 || row >= grid_.RowCount()) return nullptr;
    return &grid_.Cells(col, row);
}

int QtGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shape_.rows; }

int QtGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shape_.columns; }

QVariant QtGridModel::data(const QModelIndex& index, int role) const {
    const int row = index.row() + shape_.headings;
    if (role == Qt::DisplayRole) {
        const std::string* text = Cell(index.column(), row);
        return text ? QVariant(QString::fromStdString(*text)) : QVariant();
    }
    if (!Cell(index.column(), row)) return {};
    // A cell's mark: its colour, and its hint as a field's is, for the pointer and a screen reader.
    const auto mark = grid_.Marks().find({row, index.column()});
    if (mark != grid_.Marks().end()) {
        if (role == Qt::BackgroundRole && mark->second.color) return QColor(ToQColor(*mark->second.color));
        if ((role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) && !mark->second.hint.empty())
            return QString::fromStdString(mark->second.hint);
    }
    // Fixed cells below the heading, and fixed columns, look like the heading.
    if (role == Qt::BackgroundRole && (row < grid_.FixedRows() || index.column() < grid_.FixedCols()))
        return QVariant::fromValue(QGuiApplication::palette().button());
    return {};
}

QVariant QtGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || shape_.headings == 0) return {};
    const std::string* text = Cell(section, 0);
    return text ? QVariant(QString::fromStdString(*text)) : QVariant();
}

Qt::ItemFlags QtGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const int row = index.row() + shape_.headings;
    // An open cell says so to a screen reader; its editing is the model's, through the keys.
    const bool open = Cell(index.column(), row) && grid_.CellEditable(index.column(), row);
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (open ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

}  // namespace controls::qt
