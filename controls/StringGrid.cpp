#include "StringGrid.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "FieldText.h"

namespace controls {

// A grid shows its cells on the window colour, not its parent's.
TStringGrid::TStringGrid(std::string name) : TWinControl(std::move(name)) {
    SetColor(clWindow);
    Resize(5, 5);
    // The editor is the grid's own: what it shows is the grid's to show.
    editor_.SetView([this] { Changed(); });
    editor_.OnChange = [this](TObject&) { EditorChanged(); };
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
    std::erase_if(marks_, [&](const auto& mark) { return mark.first.first >= rows || mark.first.second >= cols; });
    editableCount_ = static_cast<int>(std::count_if(marks_.begin(), marks_.end(), [](const auto& m) { return m.second.editable; }));
    KeepCurrent();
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
void TStringGrid::SetCells(int col, int row, std::string_view text) {
    std::string& cell = cells_[Index(col, row)];
    if (editing_ && current_ == std::pair{row, col} && cell != text) editing_ = false;
    Assign(cell, text);
}

const TStringGrid::TCellMark& TStringGrid::Mark(int col, int row) const {
    static const TCellMark plain;
    Index(col, row);
    const auto found = marks_.find({row, col});
    return found == marks_.end() ? plain : found->second;
}

// A mark that comes back to a plain cell's is dropped, so that a grid whose marks are all
// taken off again is as it was.
void TStringGrid::SetMark(int col, int row, const std::function<void(TCellMark&)>& change) {
    TCellMark mark = Mark(col, row);
    const TCellMark before = mark;
    change(mark);
    if (mark == before) return;
    editableCount_ += (mark.editable ? 1 : 0) - (before.editable ? 1 : 0);
    if (mark == TCellMark{}) marks_.erase({row, col});
    else marks_[{row, col}] = std::move(mark);
    KeepCurrent();
    Changed();
}

void TStringGrid::SetCellEditable(int col, int row, bool editable) {
    SetMark(col, row, [&](TCellMark& m) { m.editable = editable; });
}

void TStringGrid::SetCellColor(int col, int row, std::optional<TColor> color) {
    SetMark(col, row, [&](TCellMark& m) { m.color = color; });
}

void TStringGrid::SetCellHint(int col, int row, std::string hint) {
    SetMark(col, row, [&](TCellMark& m) { m.hint = std::move(hint); });
}

void TStringGrid::SetCellInputKind(int col, int row, TInputKind kind) {
    SetMark(col, row, [&](TCellMark& m) { m.inputKind = kind; });
}

// The current cell stays while it is a cell of the grid (a press may have put it on one not
// open); it goes to the first open cell, row by row, when it is none or gone, and to none when
// no cell is open. A cell closed while edited is edited no more.
void TStringGrid::KeepCurrent() {
    if (editableCount_ == 0) return MakeCurrent({-1, -1});
    const bool inside = current_.first >= 0 && current_.first < rowCount_ && current_.second < colCount_;
    if (inside) {
        if (editing_ && !CellEditable(current_.second, current_.first)) {
            editing_ = false;
            Changed();
        }
        return;
    }
    const auto first = std::find_if(marks_.begin(), marks_.end(), [](const auto& m) { return m.second.editable; });
    MakeCurrent(first->first);
}

void TStringGrid::MakeCurrent(std::pair<int, int> cell) {
    if (cell == current_) return;
    editing_ = false;
    current_ = cell;
    Changed();
    if (OnSelectCell) OnSelectCell(*this);
}

void TStringGrid::SetCurrent(int col, int row) {
    if (CellEditable(col, row)) MakeCurrent({row, col});
}

bool TStringGrid::TakesText() const {
    return current_.first >= 0 && CellEditable(current_.second, current_.first);
}

void TStringGrid::StartEditing(bool afresh) {
    if (!TakesText()) return;
    if (!editing_) before_ = Cells(current_.second, current_.first);
    editing_ = true;
    editor_.SetInputKind(Mark(current_.second, current_.first).inputKind);
    std::string& cell = cells_[Index(current_.second, current_.first)];
    editor_.SetText(afresh ? std::string() : cell);
    editor_.Select(editor_.Length(), editor_.Length());
    // The editor may have held the text already, and told no change.
    if (!Assign(cell, editor_.Text())) Changed();
}

// The cell is the editor's text all along, so that what is typed is the cell's at once.
void TStringGrid::EditorChanged() {
    if (editing_) Assign(cells_[Index(current_.second, current_.first)], editor_.Text());
}

void TStringGrid::FinishEditing() {
    if (!editing_) return;
    editing_ = false;
    Changed();
}

void TStringGrid::CancelEditing() {
    if (!editing_) return;
    editing_ = false;
    std::string& cell = cells_[Index(current_.second, current_.first)];
    if (!Assign(cell, before_)) Changed();
}

// A press on a cell not open makes it the current one, so that what is typed next goes nowhere
// rather than into an open cell elsewhere; in a grid with no open cell it does nothing.
void TStringGrid::CellPress(int col, int row) {
    if (!CellEditable(col, row)) {
        FinishEditing();
        if (HasEditableCells()) MakeCurrent({row, col});
        return;
    }
    if (editing_ && current_ == std::pair{row, col}) return;
    MakeCurrent({row, col});
    StartEditing();
}

// The nearest open cell in the arrow's direction: along the row for Left and Right, along the
// column for Up and Down. At the last one the current cell stays.
TKeyResult TStringGrid::MoveCurrent(TKey key) {
    const bool across = key == TKey::vkLeft || key == TKey::vkRight;
    const int step = key == TKey::vkRight || key == TKey::vkDown ? 1 : -1;
    std::optional<std::pair<int, int>> best;
    int bestDistance = 0;
    for (const auto& [cell, mark] : marks_) {
        if (!mark.editable) continue;
        if (across ? cell.first != current_.first : cell.second != current_.second) continue;
        const int distance = step * (across ? cell.second - current_.second : cell.first - current_.first);
        if (distance > 0 && (!best || distance < bestDistance)) {
            best = cell;
            bestDistance = distance;
        }
    }
    if (best) MakeCurrent(*best);
    return TKeyResult::krHandled;
}

// A grid with no open cell leaves every key, as a read grid does. While a cell is edited, the
// editor takes the keys but for those that finish or leave it.
TKeyResult TStringGrid::KeyDown(TKey key, TShiftState shift) {
    if (current_.first < 0) return TKeyResult::krIgnored;
    const bool plain = !shift.Ctrl && !shift.Alt;
    if (editing_) {
        switch (key) {
        case TKey::vkReturn:
        case TKey::vkF2:
            if (!plain) break;
            FinishEditing();
            return TKeyResult::krHandled;
        case TKey::vkEscape:
            if (!plain) break;
            CancelEditing();
            return TKeyResult::krHandled;
        case TKey::vkUp:
        case TKey::vkDown:
            if (!plain || shift.Shift) break;
            FinishEditing();
            return MoveCurrent(key);
        case TKey::vkTab: FinishEditing(); return TKeyResult::krIgnored;
        default: break;
        }
        return editor_.KeyDown(key, shift);
    }
    if (!plain) return TKeyResult::krIgnored;
    const bool open = TakesText();
    switch (key) {
    case TKey::vkReturn:
    case TKey::vkF2:
        if (!open) return TKeyResult::krIgnored;
        StartEditing();
        return TKeyResult::krHandled;
    case TKey::vkBack:
    case TKey::vkDelete:
        if (!open) return TKeyResult::krIgnored;
        StartEditing(true);
        return TKeyResult::krHandled;
    case TKey::vkLeft:
    case TKey::vkRight:
    case TKey::vkUp:
    case TKey::vkDown: return MoveCurrent(key);
    default: return TKeyResult::krIgnored;
    }
}

// Typing on a cell not being edited starts it afresh, as desktop grids do.
void TStringGrid::KeyPress(std::string_view text) {
    if (!TakesText() || (!editing_ && FieldText(text).empty())) return;
    if (!editing_) StartEditing(true);
    editor_.KeyPress(text);
}

}  // namespace controls
