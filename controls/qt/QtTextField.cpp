#include "QtTextField.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>

#include "controls/Utf8.h"

namespace controls::qt {

namespace {

// Where the selection was begun: the end that the cursor is not at.
int AnchorOf(const QLineEdit& line) {
    if (!line.hasSelectedText()) return line.cursorPosition();
    const int start = line.selectionStart();
    return line.cursorPosition() == start ? start + static_cast<int>(line.selectedText().size()) : start;
}

// Where a place of the line edit, in UTF-16 units, is in the text that ModelText makes of it.
int ModelPlace(const QString& text, int units) {
    return CodePointIndex(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())),
                          units);
}

}  // namespace

Qt::InputMethodHints HintsFor(TInputKind kind) {
    switch (kind) {
    case TInputKind::ikNumber: return Qt::ImhDigitsOnly;
    case TInputKind::ikDecimal: return Qt::ImhFormattedNumbersOnly;
    case TInputKind::ikText: break;
    }
    return Qt::ImhNone;
}

std::string ModelText(const QString& text) {
    return Utf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())));
}

QtTextField::QtTextField(QLineEdit& line, TCustomEdit& edit, TApplication& application)
    : QObject(&line), line_(line), edit_(edit), application_(application) {
    connect(&line, &QLineEdit::selectionChanged, this, &QtTextField::SelectionMoved);
    connect(&line, &QLineEdit::cursorPositionChanged, this, &QtTextField::SelectionMoved);
    connect(&line, &QLineEdit::textChanged, this, &QtTextField::TextEdited);
    // A spin box takes the focus events of its line edit and hands them on directly.
    line.installEventFilter(this);
    if (auto* box = qobject_cast<QAbstractSpinBox*>(line.parentWidget())) box->installEventFilter(this);
}

void QtTextField::Show() {
    const QSignalBlocker blocker(line_);
    // A spin box answers the input method for its line edit, with its own hints.
    const Qt::InputMethodHints hints = HintsFor(edit_.InputKind());
    QWidget& asked = qobject_cast<QAbstractSpinBox*>(line_.parentWidget()) ? *line_.parentWidget() : line_;
    if (asked.inputMethodHints() != hints) asked.setInputMethodHints(hints);
    if (shownVersion_ != edit_.TextVersion()) {
        const QString text = QString::fromStdString(edit_.Text());
        if (line_.text() != text) line_.setText(text);
        shownVersion_ = edit_.TextVersion();
    }
    const int anchor = edit_.Utf16Place(edit_.Anchor());
    const int caret = edit_.Utf16Place(edit_.Caret());
    if (AnchorOf(line_) == anchor && line_.cursorPosition() == caret) return;
    if (anchor == caret)
        line_.setCursorPosition(caret);
    else
        line_.setSelection(anchor, caret - anchor);
}

// Qt drops the selection of a line edit that loses the focus, which the model keeps.
void QtTextField::SelectionMoved() {
    if (leaving_) return;
    const QString text = line_.text();
    const int anchor = ModelPlace(text, AnchorOf(line_));
    const int caret = ModelPlace(text, line_.cursorPosition());
    application_.Dispatch([&] { edit_.Select(anchor, caret); });
}

void QtTextField::TextEdited(const QString& text) {
    const std::string edited = ModelText(text);
    const int caret = ModelPlace(text, line_.cursorPosition());
    application_.Dispatch([&] { edit_.EditText(edited, caret); });
    shownVersion_.reset();
    Show();
}

// The line edit's context menu, made for each opening: its cut and paste are the model's, and
// its undo and redo, which would bring back a text the model never had, do nothing. Qt's menu
// connects its actions to the line edit's slots by their names.
void QtTextField::TakeMenu(QMenu& menu) {
    const auto ran = [this](QAction* action, const char* slot) {
        return disconnect(action, SIGNAL(triggered()), &line_, slot);
    };
    for (QAction* action : menu.actions()) {
        if (ran(action, SLOT(cut()))) {
            connect(action, &QAction::triggered, this, [this] {
                std::string cut;
                application_.Dispatch([&] { cut = edit_.Cut(); });
                if (!cut.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(cut));
            });
        } else if (ran(action, SLOT(paste()))) {
            connect(action, &QAction::triggered, this, [this] {
                const std::string pasted = ModelText(QGuiApplication::clipboard()->text());
                application_.Dispatch([&] { edit_.Paste(pasted); });
            });
        } else if (ran(action, SLOT(undo())) || ran(action, SLOT(redo()))) {
            action->setEnabled(false);
        }
    }
}

// The focus coming back shows the selection the model kept. The focus leaving drops Qt's as
// the event is handled, which is done here: for that long the selection is not the user's.
// A press tells the model before the line edit puts the caret where it lands. A context menu
// is the line edit's child, whole (its actions in it) once it is polished to be shown.
bool QtTextField::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) Show();
    if (watched == &line_ && event->type() == QEvent::MouseButtonPress) {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        const TShiftState shift{.Shift = press.modifiers().testFlag(Qt::ShiftModifier)};
        if (press.button() == Qt::LeftButton) application_.Dispatch([&] { edit_.PointerPress(shift); });
    }
    if (watched == &line_ && event->type() == QEvent::ChildPolished)
        if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child())) TakeMenu(*menu);
    if (event->type() != QEvent::FocusOut || leaving_) return false;
    leaving_ = true;
    watched->event(event);
    leaving_ = false;
    return true;
}

}  // namespace controls::qt
