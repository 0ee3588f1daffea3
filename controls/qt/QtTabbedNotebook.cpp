#include "QtTabbedNotebook.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <algorithm>

namespace controls::qt {

namespace {

// The tabs sit on the frame, which begins a frame's width above the pages.
constexpr int kTabsHeight = TTabbedNotebook::kTabRowHeight - TTabbedNotebook::kFrame;

}  // namespace

QtTabbedNotebook::QtTabbedNotebook(TTabbedNotebook& notebook, TApplication& application, QWidget* parent)
    : QWidget(parent),
      notebook_(notebook),
      application_(application),
      tabs_(new QTabBar(this)),
      link_(*this, notebook, [this] { ShowModel(); }) {
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setFocusPolicy(Qt::StrongFocus);
    // The tabs are the notebook's one stop. The notebook itself is none: Tab would come back
    // to it, and so to the tabs, from the end of a page instead of going on to the next control.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(tabs_);
    setAutoFillBackground(true);
    connect(tabs_, &QTabBar::currentChanged, this, &QtTabbedNotebook::TabChosen);
    tabs_->installEventFilter(this);
    ShowModel();
}

void QtTabbedNotebook::ShowModel() {
    ShowPlacement(*this, notebook_);
    ShowColor(*this, QPalette::Window, notebook_.Color());
    ShowFont(*tabs_, notebook_.TabFont(), QPalette::WindowText);
    ShowTabs();
    PlaceTabs();
    update();
}

void QtTabbedNotebook::ShowTabs() {
    const QSignalBlocker blocker(tabs_);
    while (tabs_->count() > notebook_.PageCount()) tabs_->removeTab(tabs_->count() - 1);
    for (int i = 0; i < notebook_.PageCount(); ++i) {
        const QString caption = QString::fromStdString(notebook_.Page(i).Caption());
        if (i == tabs_->count())
            tabs_->addTab(caption);
        else if (tabs_->tabText(i) != caption)
            tabs_->setTabText(i, caption);
    }
    tabs_->setCurrentIndex(notebook_.PageIndex());
}

void QtTabbedNotebook::PlaceTabs() {
    const int height = std::min(tabs_->sizeHint().height(), kTabsHeight);
    tabs_->setGeometry(TTabbedNotebook::kFrame / 2, kTabsHeight - height, width() - TTabbedNotebook::kFrame, height);
}

void QtTabbedNotebook::TabChosen(int index) {
    application_.Dispatch([&] { notebook_.SetPageIndex(index); });
    // A handler that refused the change, or failed, leaves the old page; so does its tab.
    ShowTabs();
}

void QtTabbedNotebook::resizeEvent(QResizeEvent*) { PlaceTabs(); }

bool QtTabbedNotebook::eventFilter(QObject* watched, QEvent* event) {
    if (watched != tabs_ || event->type() != QEvent::Wheel) return false;
    application_.Dispatch([&] { notebook_.Wheel(WheelTurn(static_cast<QWheelEvent&>(*event))); });
    ShowTabs();
    return true;
}

void QtTabbedNotebook::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, kTabsHeight, width(), height() - kTabsHeight);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = tabs_->size();
    frame.tabBarRect = tabs_->geometry();
    frame.selectedTabRect = tabs_->tabRect(tabs_->currentIndex()).translated(tabs_->pos());
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

QtTabPage::QtTabPage(TTabPage& page, QWidget* parent) : QWidget(parent), page_(page), link_(*this, page, [this] { ShowModel(); }) {
    setAutoFillBackground(true);
    ShowModel();
}

void QtTabPage::ShowModel() {
    ShowPlacement(*this, page_);
    ShowColor(*this, QPalette::Window, page_.Color());
}

}  // namespace controls::qt
