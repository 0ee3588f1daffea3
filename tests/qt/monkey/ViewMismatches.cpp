/*
 * Walks the control tree of each window and reports each widget whose displayed state differs from
 * that of its control. The walk pairs a control with a widget by name, has both sides turned into
 * strings, and adds a line to a shared list when the two differ. It only reads, so the monkey can
 * call it after every step, once pending events have been processed. An empty result means that no
 * compared pair differed; controls without a matching widget or a known kind are passed over.
 */
#include "ViewMismatches.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>

#include "controls/CheckBox.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/RadioGroup.h"
#include "controls/ScrollBar.h"
#include "controls/SpinEdit.h"
#include "controls/StringGrid.h"
#include "controls/TabbedNotebook.h"

namespace {

using namespace controls;

// What a control's widget shows, and what it should show; nothing for other kinds.
std::optional<std::pair<QString, QString>> Shown(const TControl& control, const QWidget& widget) {
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    // A spin box's own text() is what it displays, with control characters as spaces; its
    // line edit holds the text itself.
    if (const auto* spin = dynamic_cast<const TSpinEdit*>(&control))
        if (const auto* line = widget.findChild<const QLineEdit*>()) return std::pair{line->text(), text(spin->Text())};
    // A control whose widget is not of the expected class falls through to the later cases and, if
    // none fits, goes uncompared.
    if (const auto* edit = dynamic_cast<const TEdit*>(&control))
        if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) return std::pair{line->text(), text(edit->Text())};
    if (const auto* label = dynamic_cast<const TLabel*>(&control))
        if (const auto* shown = qobject_cast<const QLabel*>(&widget)) return std::pair{shown->text(), text(label->Caption())};
    if (const auto* bar = dynamic_cast<const TScrollBar*>(&control))
        if (const auto* shown = qobject_cast<const QScrollBar*>(&widget))
            return std::pair{QString::number(shown->value()), QString::number(bar->Position())};
    // A partially checked box counts as a mismatch, since its state equals neither of the two
    // expected values.
    if (const auto* box = dynamic_cast<const TCheckBox*>(&control))
        if (const auto* shown = qobject_cast<const QCheckBox*>(&widget))
            return std::pair{QString::number(shown->checkState()),
                             QString::number(box->State() == TCheckBoxState::cbChecked ? Qt::Checked : Qt::Unchecked)};
    if (const auto* group = dynamic_cast<const TRadioGroup*>(&control))
        if (const auto* shown = qobject_cast<const QGroupBox*>(&widget)) {
            // Stays -1 when no button is checked. With buttons 0 and 2 checked it goes from -1 to
            // 0 to -2, and further checked buttons leave it at -2.
            int checked = -1;
            const QList<const QAbstractButton*> items = shown->findChildren<const QAbstractButton*>();
            for (int i = 0; i < items.size(); ++i)
                if (items[i]->isChecked()) checked = checked == -1 ? i : -2;  // -2: more than one
            return std::pair{QString::number(checked), QString::number(group->ItemIndex())};
        }
    if (const auto* notebook = dynamic_cast<const TTabbedNotebook*>(&control))
        if (const auto* tabs = widget.findChild<const QTabBar*>())
            return std::pair{QString::number(tabs->currentIndex()), QString::number(notebook->PageIndex())};
    // A grid's current cell, while it has one: the table's current index (the heading its header).
    if (const auto* grid = dynamic_cast<const TStringGrid*>(&control))
        if (const auto* table = qobject_cast<const QTableView*>(&widget); table && grid->Row() >= grid->HeadingRows()) {
            // Without a current index both numbers are -1, so the row below becomes HeadingRows()
            // - 1 and can't match a grid row that has passed the test above. With one heading row,
            // table row 2 is grid row 3.
            const QModelIndex at = table->currentIndex();
            return std::pair{QString("%1,%2").arg(at.column()).arg(at.row() + grid->HeadingRows()),
                             QString("%1,%2").arg(grid->Col()).arg(grid->Row())};
        }
    return std::nullopt;
}

void Compare(const TWinControl& parent, const QWidget& window, std::vector<std::string>& mismatches) {
    for (const auto& child : parent.Controls()) {
        // The search covers the whole window at any depth, hidden pages included, so names must be
        // unique within a window.
        const auto* widget = window.findChild<const QWidget*>(QString::fromStdString(child->Name()));
        // Skips the control's children too.
        if (!widget) continue;
        if (const auto shown = Shown(*child, *widget); shown && shown->first != shown->second)
            mismatches.push_back(child->Name() + " shows \"" + shown->first.toStdString() + "\", not \"" +
                                 shown->second.toStdString() + "\"");
        if (const auto* inner = dynamic_cast<const TWinControl*>(child.get())) Compare(*inner, window, mismatches);
    }
}

}  // namespace

std::vector<std::string> ViewMismatches(const std::vector<std::unique_ptr<qt::QtForm>>& windows) {
    std::vector<std::string> mismatches;
    for (const auto& window : windows) Compare(window->Model(), *window, mismatches);
    return mismatches;
}
