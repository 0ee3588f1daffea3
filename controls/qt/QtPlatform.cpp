#include "QtPlatform.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QMessageBox>
#include <QRandomGenerator>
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

namespace {

// Counts the paints that Qt delivers to a window while it lives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& window) : window_(window) { window_.installEventFilter(this); }
    ~PaintCounter() override { window_.removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

// Qt paints at once what of the window shows; of a window that its controls cover whole it paints
// only the controls. The form's paint runs before this returns all the same.
void QtPlatform::Repaint(TForm& form) {
    QtForm* window = WindowOf(form);
    if (!window) {
        form.Paint();
        return;
    }
    PaintCounter counter(*window);
    window->repaint();
    if (counter.paints == 0) form.Paint();
}

void QtPlatform::Beep() { QApplication::beep(); }

char32_t QtPlatform::DecimalSeparator() const {
    const QList<uint> separator = QLocale().decimalPoint().toUcs4();
    return separator.isEmpty() ? U'.' : char32_t{separator.front()};
}

std::uint64_t QtPlatform::FreshSeed() {
    bool fixed = false;
    const qulonglong seed = qEnvironmentVariable(kTestSeedVariable).toULongLong(&fixed);
    return fixed ? std::uint64_t{seed} : QRandomGenerator::system()->generate64();
}

}  // namespace controls::qt
