#pragma once
// A splitter as a thin QFrame in its colour, with the split cursor over it.

#include <QFrame>

#include "QtControl.h"
#include "controls/Splitter.h"

namespace controls::qt {

class QtSplitter : public QFrame {
    Q_OBJECT

public:
    QtSplitter(TSplitter& splitter, QWidget* parent);

private:
    void ShowModel();

    TSplitter& splitter_;
    ViewLink link_;
};

}  // namespace controls::qt
