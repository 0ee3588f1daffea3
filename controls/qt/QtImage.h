#pragma once
// A picture on a form: a widget that paints the model's TPicture over its parent's background.

#include <QWidget>

#include "QtControl.h"
#include "controls/Image.h"

namespace controls::qt {

class QtImage : public QWidget {
    Q_OBJECT

public:
    QtImage(TImage& image, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowModel();

    TImage& image_;
    ViewLink link_;
};

}  // namespace controls::qt
