#include "QtScrollBar.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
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

// The application's style, but a bar's parts where the model's layout has them: the style
// draws them, and finds the part under a point, by these.
class BarStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* bar = qobject_cast<const QtScrollBar*>(widget);
        if (control != CC_ScrollBar || !bar) return QProxyStyle::subControlRect(control, option, part, widget);
        const TScrollBarLayout l = bar->Model().Layout();
        const int thumb = l.arrow + l.offset;
        const auto along = [&](int start, int length) {
            return bar->orientation() == Qt::Horizontal ? QRect(start, 0, length, bar->height())
                                                        : QRect(0, start, bar->width(), length);
        };
        switch (part) {
        case SC_ScrollBarSubLine: return along(0, l.arrow);
        case SC_ScrollBarAddLine: return along(l.arrow + l.trough, l.arrow);
        case SC_ScrollBarSubPage: return along(l.arrow, l.offset);
        case SC_ScrollBarAddPage: return along(thumb + l.thumb, l.Travel() - l.offset);
        case SC_ScrollBarSlider: return along(thumb, l.thumb);
        case SC_ScrollBarGroove: return along(l.arrow, l.trough);
        default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }
};

}  // namespace

QtScrollBar::QtScrollBar(TScrollBar& bar, TApplication& application, QWidget* parent)
    : QScrollBar(parent), bar_(bar), application_(application), link_(*this, bar, [this] { ShowModel(); }) {
    static const bool sliders = (QAccessible::installFactory(SliderFactory), true);
    (void)sliders;
    // One for every bar, gone with the application.
    static QStyle* const style = [] {
        auto* s = new BarStyle;
        s->setParent(qApp);
        return s;
    }();
    setStyle(style);
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        application_.Dispatch([&] { bar_.Repeat(); });
        RepeatAfter(kRepeatIntervalMs);
    });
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
    update();  // a part pressed or let go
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

double QtScrollBar::Along(const QPointF& point) const {
    return orientation() == Qt::Horizontal ? point.x() : point.y();
}

QPointF QtScrollBar::Screen(const QPointF& global) const {
    return orientation() == Qt::Horizontal ? global : global.transposed();
}

void QtScrollBar::RepeatAfter(int wait) {
    if (bar_.Repeating()) {
        repeat_.start(wait);
    } else {
        repeat_.stop();
    }
}

// The bar is drawn in its own pixels, so a finger reaches its width in them over every part;
// a touch the widget leaves to Qt comes as a mouse's press from a touch screen.
void QtScrollBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QScrollBar::mousePressEvent(event);
    event->accept();
    const double place = Along(event->position());
    if (event->device()->type() == QInputDevice::DeviceType::TouchScreen) {
        const QPointF screen = Screen(event->globalPosition());
        application_.Dispatch([&] { bar_.Touch(place, {.thumb = kFingerWidth, .arrows = kFingerWidth}, screen.x(), screen.y()); });
    } else {
        application_.Dispatch([&] { bar_.Press(place); });
    }
    RepeatAfter(kRepeatDelayMs);
}

void QtScrollBar::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return QScrollBar::mouseMoveEvent(event);
    event->accept();
    const QPointF screen = Screen(event->globalPosition());
    application_.Dispatch([&] { bar_.MoveTo(Along(event->position()), screen.x(), screen.y()); });
}

void QtScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QScrollBar::mouseReleaseEvent(event);
    event->accept();
    repeat_.stop();
    application_.Dispatch([&] { bar_.Release(); });
}

void QtScrollBar::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    static constexpr QStyle::SubControl kSunken[] = {
        QStyle::SC_None,    QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarSubPage,
        QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarAddLine};
    if (const QStyle::SubControl held = kSunken[static_cast<int>(bar_.Held())]; held != QStyle::SC_None) {
        option.activeSubControls = held;
        option.state |= QStyle::State_Sunken;
    } else if (underMouse()) {
        option.activeSubControls = style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, mapFromGlobal(QCursor::pos()), this);
    }
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}

// What a turn of the wheel does is the model's; Qt's own wheel moves several lines at once.
void QtScrollBar::wheelEvent(QWheelEvent* event) {
    application_.Dispatch([&] { bar_.Wheel(WheelTurn(*event)); });
    event->accept();
}

}  // namespace controls::qt
