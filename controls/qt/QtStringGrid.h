#pragma once
// A string grid as a QTableView over a model that reads the grid's cells directly. A change of
// cells only repaints; a change of the counts resets the table. The cell the model edits is
// painted with the editor's text, selection and caret; the keys reach the model by the
// application's input router, and a press on a cell is handed to it here.

#include <QTableView>

#include "QtControl.h"
#include "QtGridModel.h"
#include "controls/Application.h"

namespace controls::qt {

class QtStringGrid : public QTableView {
    Q_OBJECT

public:
    QtStringGrid(TStringGrid& grid, TApplication& application, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowModel();

    TStringGrid& grid_;
    TApplication& application_;
    QtGridModel model_;
    ViewLink link_;
};

}  // namespace controls::qt
