// A spin edit's line edit shows the model's selection, and what the mouse or Qt's own menu
// selects reaches the model, which keeps it while the focus is elsewhere.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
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

}  // namespace
}  // namespace testbed
