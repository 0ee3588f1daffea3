/*
 * Walks the forms of a running program and turns their controls into JSON, either as a snapshot of
 * current values or as a list of what there is to read. Kind decides for both whether a control is
 * included, ForEachControl supplies the controls, and FieldPrefix gives both the same naming, so a
 * schema entry's prefix and name lead straight to its keys in the snapshot. KeyForm settles which
 * window's focus is reported. Nothing is kept between calls: each result is built afresh from the
 * model.
 */
#include "State.h"

#include <functional>

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/Menu.h"
#include "controls/RadioGroup.h"
#include "controls/ScrollBar.h"
#include "controls/SpinEdit.h"
#include "controls/TabbedNotebook.h"
#include "controls/web/WebColor.h"
#include "Program.h"

namespace parity {

using namespace controls;

namespace {

// The kinds the comparison reads; panels, pictures, splitters and grids show nothing it reads.
const char* Kind(const TControl& c) {
    // Tested before TCustomEdit, which a spin edit also is; the other way round it would come out
    // as "edit".
    if (dynamic_cast<const TSpinEdit*>(&c)) return "spin";
    if (dynamic_cast<const TCustomEdit*>(&c)) return "edit";
    if (dynamic_cast<const TLabel*>(&c)) return "label";
    if (dynamic_cast<const TButton*>(&c)) return "button";
    if (dynamic_cast<const TScrollBar*>(&c)) return "bar";
    if (dynamic_cast<const TRadioGroup*>(&c)) return "radio";
    if (dynamic_cast<const TCheckBox*>(&c)) return "check";
    if (dynamic_cast<const TTabbedNotebook*>(&c)) return "notebook";
    // Null leaves the control itself out of state and schema, but not what it contains, since
    // ForEachControl goes down into it all the same.
    return nullptr;
}

// Depth first, a control before its children, in the order of Controls(). The parent passed in is
// not visited itself, and containers are entered whether they show or not.
void ForEachControl(const TWinControl& parent, const std::function<void(const TControl&)>& visit) {
    for (const auto& child : parent.Controls()) {
        visit(*child);
        if (const auto* inner = dynamic_cast<const TWinControl*>(child.get())) ForEachControl(*inner, visit);
    }
}

// The casts are tried one after another, not as alternatives, so a control collects the fields of
// each class it matches. Only .shown is written for every kind.
void AddControl(QJsonObject& state, const QString& prefix, const TControl& c) {
    // "BriefHelp." and "Button1" give "BriefHelp.Button1", to which each field adds its suffix.
    // Names must be unique within a form, or the later control overwrites the earlier one's
    // fields.
    const QString name = prefix + QString::fromStdString(c.Name());
    state[name + ".shown"] = c.Showing();
    if (const auto* edit = dynamic_cast<const TCustomEdit*>(&c))
        state[name + ".text"] = QString::fromStdString(edit->Text());
    // A result field's mark and whether it takes typing (practice opens and marks them); its
    // colour as the page paints it, a system colour from the page's palette.
    if (const auto* edit = dynamic_cast<const TEdit*>(&c)) {
        state[name + ".hint"] = QString::fromStdString(edit->Hint());
        state[name + ".color"] = QString::fromStdString(web::CssColor(edit->Color()));
        state[name + ".readOnly"] = edit->ReadOnly();
    }
    if (const auto* label = dynamic_cast<const TLabel*>(&c))
        state[name + ".caption"] = QString::fromStdString(label->Caption());
    if (const auto* bar = dynamic_cast<const TScrollBar*>(&c)) {
        state[name + ".position"] = bar->Position();
        state[name + ".enabled"] = bar->Enabled();
    }
    if (const auto* group = dynamic_cast<const TRadioGroup*>(&c)) state[name + ".itemIndex"] = group->ItemIndex();
    // Any state other than cbChecked reads as false.
    if (const auto* box = dynamic_cast<const TCheckBox*>(&c))
        state[name + ".checked"] = box->State() == TCheckBoxState::cbChecked;
    if (const auto* book = dynamic_cast<const TTabbedNotebook*>(&c)) state[name + ".page"] = book->PageIndex();
}

}  // namespace

// The order matters: a modal form takes the keys even if another form counts as active. The last
// line needs the application to have a main form, as it is dereferenced untested.
TForm& KeyForm(const TApplication& application) {
    if (TForm* modal = application.ModalForm()) return *modal;
    if (TForm* active = application.ActiveForm()) return *active;
    return *application.MainForm();
}

// Told by address, not by name. The main form's controls get bare keys such as "IPSpinEdit1.text",
// any other form's get its name and a dot in front.
QString FieldPrefix(const TApplication& application, const TForm& form) {
    return &form == application.MainForm() ? QString() : QString::fromStdString(form.Name()) + '.';
}

// Depth first, and the first match wins; the parent's own name is not compared. The pointer
// belongs to the parent's control tree, so it must not be deleted or kept beyond the form.
TControl* FindControl(TWinControl& parent, const std::string& name) {
    for (const auto& child : parent.Controls()) {
        if (child->Name() == name) return child.get();
        if (auto* inner = dynamic_cast<TWinControl*>(child.get()))
            if (TControl* found = FindControl(*inner, name)) return found;
    }
    return nullptr;
}

QJsonObject State(const TApplication& application) {
    if (application.Terminated()) return {{"ended", true}};
    QJsonObject state;
    QJsonArray windows;
    for (const auto& form : application.Forms()) {
        // A hidden form adds no keys at all, whereas a hidden control on a visible form is still
        // listed, with .shown false.
        if (!form->Visible()) continue;
        windows.append(QString::fromStdString(form->Name()));
        const QString prefix = FieldPrefix(application, *form);
        ForEachControl(*form, [&](const TControl& c) {
            if (Kind(c)) AddControl(state, prefix, c);
        });
    }
    state["windows"] = windows;
    state["link"] = QString::fromStdString(ProgramLink());
    const TForm* active = application.ActiveForm();
    // The key is there even without an active form, as an empty text. The focus below may then
    // still name a control, because KeyForm falls back to the main form.
    state["active"] = active ? QString::fromStdString(active->Name()) : QString();
    const TForm& keys = KeyForm(application);
    // While a menu bar has the keyboard, the focus is the bar's.
    if (const TMainMenu* menu = keys.Menu(); menu && menu->Active()) {
        state["focus"] = QString::fromStdString(menu->Name());
        // Leaves before the selection is read, so selStart and selLength are absent even if the
        // form's active control is an edit.
        return state;
    }
    const TWinControl* focus = keys.ActiveControl();
    state["focus"] = focus ? QString::fromStdString(focus->Name()) : QString();
    // A cast from a null focus gives null, so a window without a focused control needs no test of
    // its own.
    if (const auto* edit = dynamic_cast<const TCustomEdit*>(focus)) {
        state["selStart"] = edit->SelStart();
        state["selLength"] = edit->SelLength();
    }
    return state;
}

// Unlike State it takes in hidden forms too, so that windows which open later in a session are
// already described.
QJsonArray Schema(const TApplication& application) {
    QJsonArray forms;
    for (const auto& form : application.Forms()) {
        QJsonArray controlsOfForm;
        ForEachControl(*form, [&](const TControl& c) {
            const char* kind = Kind(c);
            if (!kind) return;
            QJsonObject entry{{"name", QString::fromStdString(c.Name())}, {"kind", kind}};
            if (const auto* group = dynamic_cast<const TRadioGroup*>(&c)) entry["items"] = group->Count();
            if (const auto* book = dynamic_cast<const TTabbedNotebook*>(&c)) entry["pages"] = book->PageCount();
            // Covers spin edits as well as plain ones. This is the width that FieldClickable
            // weighs against the text's length.
            if (dynamic_cast<const TCustomEdit*>(&c)) entry["width"] = c.Width();
            if (const auto* bar = dynamic_cast<const TScrollBar*>(&c)) {
                entry["min"] = bar->Min();
                entry["max"] = bar->Max();
                // Measured along the way the thumb travels: a vertical bar 16 wide and 200 high
                // has length 200.
                entry["length"] = bar->Kind() == TScrollBarKind::sbVertical ? bar->Height() : bar->Width();
                entry["page"] = bar->LargeChange();
            }
            controlsOfForm.append(entry);
        });
        QJsonObject entry{{"form", QString::fromStdString(form->Name())},
                          {"prefix", FieldPrefix(application, *form)},
                          {"controls", controlsOfForm}};
        // A form without a main menu has neither "menu" nor "menus". Two levels are read, the
        // titles and the items directly under them.
        if (const TMainMenu* menu = form->Menu()) {
            QJsonArray menus;
            for (const auto& title : menu->Items().Items()) {
                QJsonArray items;
                for (const auto& item : title->Items())
                    items.append(QJsonObject{{"name", QString::fromStdString(item->Name())},
                                             {"caption", QString::fromStdString(item->Caption())}});
                menus.append(QJsonObject{{"name", QString::fromStdString(title->Name())},
                                         {"caption", QString::fromStdString(title->Caption())},
                                         {"items", items}});
            }
            entry["menu"] = QString::fromStdString(menu->Name());
            entry["menus"] = menus;
        }
        forms.append(entry);
    }
    return forms;
}

}  // namespace parity
