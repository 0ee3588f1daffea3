#pragma once
// A small program built from the model, shown in real windows: a main form with a panel, a
// button that opens a dialog modally, and a notebook whose first page holds two spin edits and
// an output, and whose second page holds a grid.

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/SpinEdit.h"
#include "controls/StringGrid.h"
#include "controls/TabbedNotebook.h"
#include "controls/qt/QtPlatform.h"
#include "controls/qt/QtWindows.h"
#include "tests/qt/ProgramWindows.h"

namespace testbed {

using namespace controls;

class DialogForm : public TForm {
public:
    explicit DialogForm(TApplication& application);
    TBitBtn& OKButton = Add<TBitBtn>("OKButton");
};

class MainForm : public TForm {
public:
    explicit MainForm(TApplication& application);

    TPanel& Top = Add<TPanel>("Top");
    TButton& DialogButton = Top.Add<TButton>("DialogButton");
    TLabel& Dot = Top.Add<TLabel>("Dot");
    TLabel& Plain = Top.Add<TLabel>("Plain");
    TTabbedNotebook& Book = Add<TTabbedNotebook>("Book");
    TTabPage& First = Book.AddPage("First", "Main");
    TTabPage& Second = Book.AddPage("Second", "Details");
    TSpinEdit& Octet = First.Add<TSpinEdit>("Octet");
    TSpinEdit& Other = First.Add<TSpinEdit>("Other");
    TEdit& Output = First.Add<TEdit>("Output");
    TStringGrid& Grid = Second.Add<TStringGrid>("Grid");

    std::vector<std::string> octetTexts;  // the text each run of Octet's handler saw
    std::string throwOn;                  // Octet's handler fails on this text
    TForm* dialog = nullptr;              // what DialogButton shows modally
};

class TestBed : public ::testing::Test {
protected:
    TestBed();

    QWidget& MainWindow() const { return *windows[0]; }
    QWidget& DialogWindow() const { return *windows[1]; }
    // The widget of a control, found by the control's name.
    template <class W = QWidget>
    W& Widget(const std::string& name) const {
        for (const auto& window : windows)
            if (auto* widget = window->findChild<W*>(QString::fromStdString(name))) return *widget;
        throw std::logic_error("no widget named " + name);
    }
    // Selects all of a spin edit's text and types over it.
    void TypeInto(const std::string& spinName, const QString& text);
    void ClickSpinButton(const std::string& spinName, bool up);

    RecordingPlatform platform;
    TApplication application{platform};
    MainForm* form = nullptr;
    DialogForm* dialog = nullptr;
    std::vector<std::unique_ptr<qt::QtForm>> windows;  // after the forms: destroyed first
};

}  // namespace testbed
