#pragma once
// A grid of texts: column and row counts, column widths, and cells addressed by column and
// row, both from 0. Fixed rows and columns are the headings.

#include <string>
#include <string_view>
#include <vector>

#include "Control.h"

namespace controls {

class TStringGrid : public TWinControl {
public:
    explicit TStringGrid(std::string name);
    bool TabStop() const override { return true; }

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // Setting a count to its current value does nothing; cells outside the new counts go. The
    // counts, cells and widths change together, so Resize stores them and tells the view.
    void SetColCount(int n);
    void SetRowCount(int n);

    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int n);
    void SetFixedRows(int n);
    // The fixed rows that stand over the others as their headings: none below zero, and no
    // more than there are rows.
    int HeadingRows() const;

    int DefaultColWidth() const { return defaultColWidth_; }
    // The height of every row.
    int DefaultRowHeight() const { return defaultRowHeight_; }
    int ColWidths(int col) const;
    // A column index not below ColCount is an error (std::out_of_range).
    void SetColWidths(int col, int width);
    // How wide a column shows, and all of them side by side: a negative width shows as none.
    int ShownColWidth(int col) const;
    int ShownWidth() const;

    // Cells outside the counts are an error (std::out_of_range). A cell keeps its storage, so
    // emptying a grid and filling it again allocates nothing.
    const std::string& Cells(int col, int row) const;
    void SetCells(int col, int row, std::string_view text);

private:
    std::size_t Index(int col, int row) const;
    void Resize(int cols, int rows);

    int colCount_ = 0;
    int rowCount_ = 0;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<int> colWidths_;
    std::vector<std::string> cells_;  // row by row
};

}  // namespace controls
