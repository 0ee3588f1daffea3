#include "QtScrollBar.h"

namespace controls::qt {

QtScrollBar::QtScrollBar(TScrollBar& bar, TApplication& application, QWidget* parent)
    : QScrollBar(parent), bar_(bar), application_(application), link_(bar, [this] { ShowModel(); }) {
    connect(this, &QAbstractSlider::actionTriggered, this, &QtScrollBar::ActionTriggered);
    setFocusPolicy(Qt::StrongFocus);  // a bar of its own is a tab stop, unlike a scroll area's
    ShowModel();
}

void QtScrollBar::ShowModel() {
    ShowPlacement(*this, bar_);
    const bool vertical = bar_.Kind() == TScrollBarKind::sbVertical;
    setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    // Up and Left step towards Min; Qt's scroll bars turn Left and Right the other way round.
    setInvertedControls(vertical);
    setSingleStep(bar_.SmallChange());
    setPageStep(bar_.LargeChange());
    const QSignalBlocker blocker(this);
    setRange(bar_.Min(), bar_.Max());
    setValue(bar_.Position());
}

// Qt has moved only the slider position so far; it takes the value from that position when
// this returns, so the position is set back to the model's.
void QtScrollBar::ActionTriggered(int action) {
    application_.Dispatch([&] {
        switch (action) {
        case SliderSingleStepAdd: bar_.LineStep(1); break;
        case SliderSingleStepSub: bar_.LineStep(-1); break;
        case SliderPageStepAdd: bar_.PageStep(1); break;
        case SliderPageStepSub: bar_.PageStep(-1); break;
        case SliderToMinimum: bar_.ScrollToMin(); break;
        case SliderToMaximum: bar_.ScrollToMax(); break;
        case SliderMove: bar_.Track(sliderPosition()); break;
        default: break;
        }
    });
    const QSignalBlocker blocker(this);
    setSliderPosition(bar_.Position());
}

}  // namespace controls::qt
