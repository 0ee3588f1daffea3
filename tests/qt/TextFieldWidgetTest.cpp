// A spin edit's line edit shows the model's selection, and what the mouse or Qt's own menu
// selects reaches the model, which keeps it while the focus is elsewhere; a tap of a finger
// that brings the focus selects the whole text, as the model has it.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointingDevice>
#include <QTest>
#include <QTimer>

#include "TestBed.h"

namespace testbed {
namespace {

using TextFieldWidget = TestBed;

// The line edit belongs to the spin box, so the reference is good only as long as the box is.
QLineEdit& Line(QAbstractSpinBox& spin) { return *spin.findChild<QLineEdit*>(); }

TEST_F(TextFieldWidget, TheMousesSelectionReachesTheModelAndTheModelsIsShown) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    form->Octet.SetText("123");
    QLineEdit& line = Line(spin);
    QTest::mouseDClick(&line, Qt::LeftButton, {}, line.rect().center());
    EXPECT_EQ(form->Octet.SelText(), "123");
    // Select(3, 1) runs backwards from 3 to 1: it covers "23" of "123" and leaves the cursor at 1,
    // the end that moved.
    application.Dispatch([&] { form->Octet.Select(3, 1); });
    EXPECT_EQ(line.selectedText(), "23");
    EXPECT_EQ(line.cursorPosition(), 1);
}

// A paste of a character outside the BMP, a surrogate without its partner and a line break:
// the field holds the characters, its caret after them in the model's count and in the line
// edit's, and a place the line edit reports after the pair is a character in the model.
TEST_F(TextFieldWidget, APasteLosesALoneSurrogateAndALineBreakAndKeepsThePlaces) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    QLineEdit& line = Line(spin);
    form->Octet.SetText("");
    spin.setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->setText(QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0xD800) + QStringLiteral("5\r\n"));
    QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Octet.Text(), "\xF0\x9F\x98\x80" "5");
    EXPECT_EQ(form->Octet.Caret(), 2);
    EXPECT_EQ(line.text(), QString::fromUtf8("\xF0\x9F\x98\x80" "5"));
    EXPECT_EQ(line.cursorPosition(), 3);
    line.setCursorPosition(2);
    EXPECT_EQ(form->Octet.Caret(), 1);
    line.setSelection(3, -3);
    EXPECT_EQ(form->Octet.SelText(), "\xF0\x9F\x98\x80" "5");
}

TEST_F(TextFieldWidget, SelectAllFromTheContextMenuSelectsInTheModel) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    form->Octet.SetText("45");
    QLineEdit& line = Line(spin);
    QTest::mouseClick(&line, Qt::LeftButton, {}, line.rect().center());
    bool chosen = false;
    // Queued before the event is sent, because sendEvent returns only once the menu has closed;
    // the timer fires while the menu is open. Without a popup it leaves `chosen` false and the
    // assertion fails.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions())
            if (action->text().remove('&').startsWith("Select All")) {
                menu->setActiveAction(action);
                chosen = true;
            }
        // Escape closes a menu that lacks the entry, so the test fails at the assertion instead of
        // hanging in the open menu.
        QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    });
    const QPoint at = line.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, line.mapToGlobal(at));
    QApplication::sendEvent(&spin, &event);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(form->Octet.SelText(), "45");
    EXPECT_EQ(line.selectedText(), "45") << "shown again when the focus comes back from the menu";
}

// A finger's tap on a touch screen, which Qt hands to the line edit as a mouse press it makes
// of the touch, brings the focus and selects the whole text, so that the digit typed next
// replaces the number; a tap into the field that has the focus, like a click, puts the caret.
TEST_F(TextFieldWidget, ATapThatBringsTheFocusSelectsTheWholeText) {
    static QPointingDevice* const finger = QTest::createTouchDevice();
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    QLineEdit& line = Line(spin);
    QWidget& window = *spin.window();
    const auto tap = [&](QPoint inLine) {
        const QPoint at = line.mapTo(&window, inLine);
        QTest::touchEvent(&window, finger).press(0, at, &window);
        QTest::touchEvent(&window, finger).release(0, at, &window);
    };
    const QPoint left(4, line.height() / 2);
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "a tap" : "a click");
        Widget("Other").setFocus(Qt::TabFocusReason);
        form->Octet.SetText("2");
        application.Dispatch([&] { form->Octet.SetSelStart(1); });
        if (touch) {
            tap(left);
        } else {
            QTest::mouseClick(&line, Qt::LeftButton, {}, left);
            EXPECT_EQ(form->Octet.Caret(), 0) << "the caret where the pointer landed";
        }
        ASSERT_TRUE(line.hasFocus());
        EXPECT_EQ(form->Octet.SelText(), touch ? "2" : "");
        EXPECT_EQ(line.selectedText(), touch ? "2" : "");
        QTest::keyClicks(&spin, "5");
        EXPECT_EQ(form->Octet.Text(), touch ? "5" : "52");
    }
    // Away from the last tap, which a second one there would make a double tap.
    tap(QPoint(line.width() - 4, line.height() / 2));
    EXPECT_EQ(form->Octet.SelLength(), 0) << "a tap in the focused field puts the caret";
    EXPECT_EQ(form->Octet.Caret(), 1);
}

}  // namespace
}  // namespace testbed
