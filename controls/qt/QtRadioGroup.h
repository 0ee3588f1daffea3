#pragma once
// A radio group as a QGroupBox of radio buttons laid out in the model's columns. Whatever checks
// a button goes to the model's ClickItem; the buttons show the model's ItemIndex.

#include <QButtonGroup>
#include <QGroupBox>

#include "QtControl.h"
#include "controls/Application.h"
#include "controls/RadioGroup.h"

namespace controls::qt {

class QtRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    QtRadioGroup(TRadioGroup& group, TApplication& application, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowModel();
    void ShowItems();
    void PlaceItems();
    void ItemClicked(int index);

    TRadioGroup& group_;
    TApplication& application_;
    QButtonGroup buttons_;
    ViewLink link_;
};

}  // namespace controls::qt
