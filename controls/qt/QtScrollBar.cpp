#include "QtScrollBar.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QWheelEvent>

#include "controls/Repeat.h"

namespace controls::qt {

namespace {

// A bar here sets a value and scrolls nothing: a screen reader meets a slider, with its value
// and range. A value it sets goes to the bar as any other set value does (ValueSet).
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(QtScrollBar& bar) : QAccessibleWidget(&bar, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(Bar().value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return Bar().value(); }
    void setCurrentValue(const QVariant& value) override { Bar().setValue(value.toInt()); }
    QVariant maximumValue() const override { return Bar().maximum(); }
    QVariant minimumValue() const override { return Bar().minimum(); }
    QVariant minimumStepSize() const override { return Bar().singleStep(); }

private:
    QScrollBar& Bar() const { return *static_cast<QScrollBar*>(widget()); }
};

QAccessibleInterface* SliderFactory(const QString&, QObject* object) {
    if (auto* bar = qobject_cast<QtScrollBar*>(object)) return new SliderAccessible(*bar);
    return nullptr;
}

}  // namespace

QtScrollBar::QtScrollBar(TScrollBar& bar, TApplication& application, QWidget* parent)
    : QScrollBar(parent), bar_(bar), application_(application), link_(*this, bar, [this] { ShowModel(); }) {
    static const bool sliders = (QAccessible::installFactory(SliderFactory), true);
    (void)sliders;
    connect(this, &QAbstractSlider::actionTriggered, this, &QtScrollBar::ActionTriggered);
    connect(this, &QAbstractSlider::valueChanged, this, &QtScrollBar::ValueSet);
    setFocusPolicy(Qt::StrongFocus);  // a bar of its own is a tab stop, unlike a scroll area's
    ShowModel();
}

void QtScrollBar::ShowModel() {
    ShowPlacement(*this, bar_);
    setOrientation(bar_.Kind() == TScrollBarKind::sbVertical ? Qt::Vertical : Qt::Horizontal);
    setSingleStep(bar_.SmallChange());
    setPageStep(bar_.LargeChange());
    const QSignalBlocker blocker(this);
    setRange(bar_.Min(), bar_.Max());
    setValue(bar_.Position());
}

void QtScrollBar::ShowPosition() {
    const QSignalBlocker blocker(this);
    setValue(bar_.Position());
    setSliderPosition(bar_.Position());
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

// What sets the value without an action (the context menu's "Scroll here", a screen reader's
// new value) asks the model as a move of the thumb to there does. The model's own positions
// are set with the signals blocked and never come here.
void QtScrollBar::ValueSet(int value) {
    if (value != bar_.Position()) application_.Dispatch([&] { bar_.Track(value); });
    ShowPosition();
}

void QtScrollBar::mousePressEvent(QMouseEvent* event) {
    QScrollBar::mousePressEvent(event);
    if (repeatAction() != SliderNoAction) setRepeatAction(repeatAction(), kRepeatDelayMs, kRepeatIntervalMs);
}

// What a turn of the wheel does is the model's; Qt's own wheel moves several lines at once.
void QtScrollBar::wheelEvent(QWheelEvent* event) {
    application_.Dispatch([&] { bar_.Wheel(WheelTurn(*event)); });
    event->accept();
}

}  // namespace controls::qt
