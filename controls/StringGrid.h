#pragma once
// A grid of texts: column and row counts, column widths, and cells addressed by column and
// row, both from 0. Fixed rows and columns are the headings.
//
// A grid is read: its cells are the program's, and it takes no key. A program may open chosen
// cells to typing; while it has any, the grid has a current cell among them, which the arrow
// keys move among them, and the cell's text is edited by the rules of an edit (TCustomEdit, held by the
// grid as its cell editor): typing, Backspace or Delete on a cell start editing it afresh,
// Enter and F2 start editing it as it stands and finish, Escape gives the cell back the text
// it had, a press of the pointer on an open cell edits it, and leaving the grid finishes.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Control.h"
#include "Edit.h"

namespace controls {

class TStringGrid : public TWinControl {
public:
    explicit TStringGrid(std::string name);
    bool TabStop() const override { return true; }
    // Only a cell open to typing takes text, and only while it is the current one.
    bool TakesText() const override;
    TKeyResult KeyDown(TKey key, TShiftState shift) override;
    void KeyPress(std::string_view text) override;
    TCustomEdit* TextEditor() override { return editing_ ? &editor_ : nullptr; }
    void DoExit() override { FinishEditing(); }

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
    // The program's write of the cell being edited ends the editing: the program's text stands.
    void SetCells(int col, int row, std::string_view text);

    // What a cell has beyond its text, for the cells a program marks: open to typing, a colour
    // of its own (none: the grid's), a hint, which a screen reader hears as the cell's
    // description, and the keyboard a touch screen offers while it is edited. Cells outside the
    // counts are an error, as for Cells.
    struct TCellMark {
        bool editable = false;
        std::optional<TColor> color;
        std::string hint;
        TInputKind inputKind = TInputKind::ikText;
        bool operator==(const TCellMark&) const = default;
    };
    void SetCellEditable(int col, int row, bool editable);
    bool CellEditable(int col, int row) const { return Mark(col, row).editable; }
    void SetCellColor(int col, int row, std::optional<TColor> color);
    TColor CellColor(int col, int row) const { return Mark(col, row).color.value_or(Color()); }
    void SetCellHint(int col, int row, std::string hint);
    const std::string& CellHint(int col, int row) const { return Mark(col, row).hint; }
    void SetCellInputKind(int col, int row, TInputKind kind);
    // The marked cells by (row, column), only those that differ from a plain cell.
    const std::map<std::pair<int, int>, TCellMark>& Marks() const { return marks_; }
    bool HasEditableCells() const { return editableCount_ > 0; }

    // The current cell, while some cell is open: the first open one until the user or the
    // program moves it; none (-1) otherwise. The program and the keys move it to open cells
    // only; a press of the pointer also to one not open, which takes no typing.
    int Col() const { return current_.second; }
    int Row() const { return current_.first; }
    void SetCurrent(int col, int row);
    // Whether the current cell is being edited, and the edit that holds its text and caret
    // (its text is the cell's all along).
    bool Editing() const { return editing_; }
    const TCustomEdit& Editor() const { return editor_; }
    TCustomEdit& Editor() { return editor_; }
    // Editing the current cell, from its text with the caret at its end, or from an empty text.
    void StartEditing(bool afresh = false);
    void FinishEditing();
    // Escape: the cell's text as it was when editing began.
    void CancelEditing();
    // The pointer's main button, or a finger, pressed on a cell: it becomes the current one,
    // and an open cell is edited; in a grid with no open cell nothing happens.
    void CellPress(int col, int row);

    // The current cell moved.
    TNotifyEvent OnSelectCell;

private:
    std::size_t Index(int col, int row) const;
    void Resize(int cols, int rows);
    const TCellMark& Mark(int col, int row) const;
    void SetMark(int col, int row, const std::function<void(TCellMark&)>& change);
    void EditorChanged();
    TKeyResult MoveCurrent(TKey key);
    void MakeCurrent(std::pair<int, int> cell);
    void KeepCurrent();

    int colCount_ = 0;
    int rowCount_ = 0;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<int> colWidths_;
    std::vector<std::string> cells_;  // row by row
    std::map<std::pair<int, int>, TCellMark> marks_;  // by (row, column)
    int editableCount_ = 0;
    std::pair<int, int> current_{-1, -1};  // (row, column)
    bool editing_ = false;
    std::string before_;  // the cell's text when editing began
    TEdit editor_{"CellEditor"};
};

}  // namespace controls
