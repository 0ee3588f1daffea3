#pragma once
// A Qt item model that reads a TStringGrid's cells where they are. Row 0 of a grid with fixed
// rows is the horizontal header; the table's rows are the grid's rows below it. Only the shape
// (counts) is remembered, so that a change of shape can be told apart from a change of cells.

#include <QAbstractTableModel>

#include "controls/StringGrid.h"

namespace controls::qt {

class QtGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit QtGridModel(const TStringGrid& grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // After a change of the grid: resets the model when its shape changed. Cell texts need no
    // signal; the view reads them when it paints.
    void Refresh();
    // Row 0 as the header, or none.
    int Headings() const { return shape_.headings; }

private:
    struct Shape {
        int columns = 0;
        int rows = 0;      // the table's rows, heading excluded
        int headings = 0;  // 1 when row 0 is the header
        bool operator==(const Shape&) const = default;
    };
    Shape Current() const;
    const std::string* Cell(int col, int row) const;

    const TStringGrid& grid_;
    Shape shape_;
};

}  // namespace controls::qt
