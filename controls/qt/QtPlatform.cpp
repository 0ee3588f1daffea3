#include "QtPlatform.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QScopedValueRollback>

#include "QtFont.h"
#include "QtForm.h"

namespace controls::qt {

namespace {

QtForm* WindowOf(const TForm& form) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QtForm*>(widget); window && &window->Model() == &form) return window;
    return nullptr;
}

}  // namespace

QtPlatform::QtPlatform() : measurer_(MeasureText) {
    InstallFontSubstitutes();
    // Closing the last window is not the end: the main form's Close is.
    QApplication::setQuitOnLastWindowClosed(false);
}

void QtPlatform::Run() { QApplication::exec(); }

// Ends every running loop, modal ones included.
void QtPlatform::Terminate() { QCoreApplication::exit(0); }

void QtPlatform::RunModal(TForm& form) {
    QtForm* window = WindowOf(form);
    if (!window || !form.Visible()) return;
    QEventLoop loop;
    QObject::connect(window, &QtForm::modelHidden, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
}

void QtPlatform::ShowError(const std::string& message) {
    if (showingError_) {
        qWarning("%s", message.c_str());
        return;
    }
    const QScopedValueRollback<bool> showing(showingError_, true);
    QWidget* parent = QApplication::activeWindow();
    const QString title = parent ? parent->windowTitle() : QApplication::applicationDisplayName();
    QMessageBox::critical(parent, title, QString::fromStdString(message));
}

void QtPlatform::Repaint(TForm& form) {
    if (QtForm* window = WindowOf(form))
        window->repaint();
    else
        form.Paint();
}

}  // namespace controls::qt
