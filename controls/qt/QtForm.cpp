#include "QtForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "QtFont.h"
#include "QtInputRouter.h"
#include "QtMenu.h"
#include "QtPicture.h"

namespace controls::qt {

namespace {

// A dialog has no minimise or maximise box; only a sizeable window can be maximised.
Qt::WindowFlags FlagsFor(const TForm& form) {
    const TFormBorderStyle style = form.BorderStyle();
    const TBorderIcons& icons = form.BorderIcons();
    Qt::WindowFlags flags = style == TFormBorderStyle::bsDialog ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.Minimize && style != TFormBorderStyle::bsDialog) flags |= Qt::WindowMinimizeButtonHint;
    if (icons.Maximize && style == TFormBorderStyle::bsSizeable) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

QtForm::QtForm(TForm& form)
    : QWidget(nullptr, FlagsFor(form)), form_(form), client_(new QWidget(this)), link_(*this, form, [this] { ShowModel(); }) {
    setAutoFillBackground(true);
    QtInputRouter::Install();
    ShowModel();
}

QSize QtForm::ClientSize() const { return {std::max(form_.ClientWidth(), 0), std::max(form_.ClientHeight(), 0)}; }

int QtForm::MenuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void QtForm::ShowModel() {
    setObjectName(QString::fromStdString(form_.Name()));
    setWindowTitle(QString::fromStdString(form_.Caption()));
    setWindowIcon(ToQIcon(form_.Icon()));
    ShowFont(*this, form_.Font(), QPalette::WindowText);
    ShowColor(*this, QPalette::Window, form_.Color());
    ShowMenu();
    ShowSize();
    ShowVisibility();
    if (!isVisible()) return;
    ShowPlace();
    FocusActiveControl();
    ShowActive();
}

void QtForm::ShowMenu() {
    if (form_.Menu() == shownMenu_) return;
    delete menuBar_;
    menuBar_ = nullptr;
    shownMenu_ = form_.Menu();
    if (!shownMenu_) return;
    menuBar_ = BuildMenuBar(*form_.Menu(), form_.Application(), this);
    menuBar_->setFont(ToQFont(form_.Font()));
    menuBar_->show();
}

// The window is the client area with the menu bar above it.
void QtForm::ShowSize() {
    const QSize window = ClientSize() + QSize(0, MenuBarHeight());
    if (form_.BorderStyle() == TFormBorderStyle::bsSizeable) {
        setMinimumSize(TForm::kMinClientWidth, MenuBarHeight());
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (size() != window) resize(window);
    } else {
        setFixedSize(window);
    }
    PlaceClient();
}

void QtForm::PlaceClient() {
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), MenuBarHeight());
    client_->setGeometry(0, MenuBarHeight(), width(), height() - MenuBarHeight());
}

void QtForm::ShowVisibility() {
    // Qt fixes a window's modality when it is shown, so a change takes hiding it first.
    const Qt::WindowModality modality = form_.Modal() ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modality) {
        hide();
        setWindowModality(modality);
    }
    if (!form_.Visible()) {
        hide();
        emit modelHidden();
        return;
    }
    if (isVisible()) return;
    PlaceOnScreen();
    QWidget::show();
}

// The form the model has turned to comes to the front with the keyboard. The model hears of
// every turn of the window system's (changeEvent), so they differ only until Qt has turned.
void QtForm::ShowActive() {
    if (!form_.Active() || isActiveWindow()) return;
    raise();
    activateWindow();
}

// The model's Left and Top are the outer position, as move() takes it for a window.
void QtForm::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (form_.Position() == TPosition::poDesigned || !screen) {
        shownPlace_ = QPoint(form_.Left(), form_.Top());
        move(shownPlace_);
        return;
    }
    const QPoint centre = screen->availableGeometry().center();
    move(centre.x() - form_.Width() / 2, centre.y() - form_.Height() / 2);
}

// The model moved the window (a move from the keyboard, the screen's work area shrinking): the
// window follows. Only a new place of the model's is shown, so what the window manager did
// with the window (moveEvent) is never undone.
void QtForm::ShowPlace() {
    // A move from the keyboard starts where the window was centred, which Qt tells no move of
    // (the window was not yet shown when it was put there).
    if (form_.Moving() && !form_.Placed()) {
        shownPlace_ = pos();
        form_.Application().Dispatch([this] { form_.PlacedAt(x(), y()); });
        return;
    }
    const QPoint place(form_.Left(), form_.Top());
    if (!form_.Placed() || place == shownPlace_) return;
    shownPlace_ = place;
    move(place);
}

void QtForm::Pressed() {
    if (form_.Moving()) form_.Application().Dispatch([this] { form_.EndMove(); });
}

void QtForm::FocusActiveControl() {
    const TControl* active = form_.ActiveControl();
    if (!active) return;
    auto* widget = findChild<QWidget*>(QString::fromStdString(active->Name()));
    if (widget && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
}

bool QtForm::focusNextPrevChild(bool next) {
    form_.Application().Dispatch([&] { form_.SelectNext(next); });
    return true;
}

void QtForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // Qt has made its new active window so before it tells the one it turned from; a window
    // that is no form of ours (a message box) leaves none of them active.
    auto* active = qobject_cast<QtForm*>(QApplication::activeWindow());
    TApplication& application = form_.Application();
    TForm* form = active && &active->form_.Application() == &application ? &active->form_ : nullptr;
    if (application.ActiveForm() != form) application.Dispatch([&] { application.Activate(form); });
}

void QtForm::closeEvent(QCloseEvent* event) {
    TApplication& application = form_.Application();
    application.Dispatch([this] { form_.Close(); });
    // The window goes only if the model let it: closing the main form ends the program,
    // closing any other hides it.
    if (application.Terminated() || !form_.Visible())
        event->accept();
    else
        event->ignore();
}

// Where the window manager put the window, centred or moved by the user, is where it shows
// again after being hidden; the manager's own moves are its to keep in reach.
void QtForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!isVisible() || isMinimized()) return;
    shownPlace_ = pos();
    if (pos() == QPoint(form_.Left(), form_.Top()) && form_.Placed()) return;
    form_.Application().Dispatch([this] { form_.PlacedAt(x(), y()); });
}

void QtForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceClient();
    const QSize client = size() - QSize(0, MenuBarHeight());
    if (client == ClientSize()) return;
    const int width = client.width() + 2 * TForm::kFrameWidth;
    const int height = client.height() + form_.MinHeight();
    form_.Application().Dispatch([&] { form_.SizeByUser(width, height); });
}

// The model's paint may place controls, as a program that lays out its window when painted does.
void QtForm::paintEvent(QPaintEvent*) {
    form_.Application().Dispatch([this] { form_.Paint(); });
}

}  // namespace controls::qt
