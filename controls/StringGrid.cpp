#include "StringGrid.h"

#include <algorithm>
#include <stdexcept>

namespace controls {

// A grid shows its cells on the window colour, not its parent's.
TStringGrid::TStringGrid(std::string name) : TWinControl(std::move(name)) {
    SetColor(clWindow);
    Resize(5, 5);
}

void TStringGrid::Resize(int cols, int rows) {
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    std::vector<std::string> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    for (int r = 0; r < std::min(rows, rowCount_); ++r)
        for (int c = 0; c < std::min(cols, colCount_); ++c)
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
                std::move(cells_[Index(c, r)]);
    cells_ = std::move(cells);
    colWidths_.resize(static_cast<std::size_t>(cols), defaultColWidth_);
    colCount_ = cols;
    rowCount_ = rows;
    Changed();
}

void TStringGrid::SetColCount(int n) {
    if (n != colCount_) Resize(n, rowCount_);
}

void TStringGrid::SetRowCount(int n) {
    if (n != rowCount_) Resize(colCount_, n);
}

void TStringGrid::SetFixedCols(int n) { Assign(fixedCols_, n); }

void TStringGrid::SetFixedRows(int n) { Assign(fixedRows_, n); }

int TStringGrid::HeadingRows() const { return std::clamp(fixedRows_, 0, rowCount_); }

int TStringGrid::ShownColWidth(int col) const { return std::max(ColWidths(col), 0); }

int TStringGrid::ShownWidth() const {
    int width = 0;
    for (int c = 0; c < colCount_; ++c) width += ShownColWidth(c);
    return width;
}

int TStringGrid::ColWidths(int col) const {
    if (col < 0 || col >= colCount_) throw std::out_of_range("grid column out of range");
    return colWidths_[static_cast<std::size_t>(col)];
}

void TStringGrid::SetColWidths(int col, int width) {
    if (col < 0 || col >= colCount_) throw std::out_of_range("grid column out of range");
    Assign(colWidths_[static_cast<std::size_t>(col)], width);
}

std::size_t TStringGrid::Index(int col, int row) const {
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) throw std::out_of_range("grid cell out of range");
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) + static_cast<std::size_t>(col);
}

const std::string& TStringGrid::Cells(int col, int row) const { return cells_[Index(col, row)]; }

// Assigning into the cell keeps its storage.
void TStringGrid::SetCells(int col, int row, std::string_view text) { Assign(cells_[Index(col, row)], text); }

}  // namespace controls
