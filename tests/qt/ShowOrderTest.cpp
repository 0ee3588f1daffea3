// A form's show handler fills the window in before it appears: what the window holds when Qt
// first shows it and when it is first painted is already what the handler wrote.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"
#include "tests/qt/ProgramWindows.h"

namespace {

// What `read` finds in a window at its first show event and at the first paint of any widget
// in it.
class FirstAppearance : public QObject {
public:
    FirstAppearance(QWidget& window, std::function<QString()> read) : window_(window), read_(std::move(read)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstAppearance() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->window() != &window_) return false;
        if (event->type() == QEvent::Show && widget == &window_ && shown.isNull()) shown = read_();
        if (event->type() == QEvent::Paint && painted.isNull()) painted = read_();
        return false;
    }

    QString shown, painted;

private:
    QWidget& window_;
    std::function<QString()> read_;
};

class ShowOrder : public ::testing::Test, public ProgramWindows {
protected:
    ShowOrder() : ProgramWindows(StartUp) {}

    QWidget& about() const { return *windows[1]; }
    QString MainTexts() const {
        return main().windowTitle() + "|" + Widget<QAbstractSpinBox>("IPSpinEdit1").text() + "|" +
               Widget<QLineEdit>("NetworkClassEdit").text() + "|" + Widget<QLineEdit>("SubnetMaskEdit").text();
    }
    QString AboutTexts() const {
        return about().windowTitle() + "|" + Widget<QLabel>(about(), "ProductName").text() + "|" +
               Widget<QLabel>(about(), "Version").text();
    }
};

TEST_F(ShowOrder, TheMainWindowAppearsInitialized) {
    FirstAppearance first(main(), [this] { return MainTexts(); });
    SubnetForm->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.painted.isNull(); }));
    const std::string initialized = "Subnet Calculator|199|C|255.255.255.000";
    EXPECT_EQ(first.shown.toStdString(), initialized);
    EXPECT_EQ(first.painted.toStdString(), initialized);
}

// Shown modally from the About button, as the user opens it; closed again once painted.
TEST_F(ShowOrder, TheAboutBoxAppearsWithItsCaptionAndLines) {
    SubnetForm->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    FirstAppearance first(about(), [this] { return AboutTexts(); });
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (first.painted.isNull() || !about().isVisible()) return;
        closer.stop();
        Widget<QPushButton>(about(), "OKButton").click();
    });
    closer.start(10);
    Widget<QPushButton>(main(), "AboutButton").click();
    EXPECT_FALSE(about().isVisible());
    const std::string filledIn = "About Subnet Calculator|Subnet Calculator|Version 1.0.5";
    EXPECT_EQ(first.shown.toStdString(), filledIn);
    EXPECT_EQ(first.painted.toStdString(), filledIn);
}

}  // namespace
