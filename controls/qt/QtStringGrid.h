#pragma once
// A string grid as a QTableView over a model that reads the grid's cells directly. A change of
// cells only repaints; a change of the counts resets the table.

#include <QTableView>

#include "QtControl.h"
#include "QtGridModel.h"

namespace controls::qt {

class QtStringGrid : public QTableView {
    Q_OBJECT

public:
    QtStringGrid(TStringGrid& grid, QWidget* parent);

private:
    void ShowModel();

    TStringGrid& grid_;
    QtGridModel model_;
    ViewLink link_;
};

}  // namespace controls::qt
