#pragma once
// A program in real windows for a test: its forms made by its start-up, a window for each, and
// the widgets found by their controls' names. Error messages are recorded, not shown, so that
// tests need not close message boxes.

#include <QApplication>
#include <QString>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/qt/QtPlatform.h"
#include "controls/qt/QtWindows.h"

class RecordingPlatform : public controls::qt::QtPlatform {
public:
    void ShowError(const std::string& message) override { errors.push_back(message); }
    // What the program says to a screen reader, recorded and passed on.
    void Announce(const std::string& text) override {
        announced.push_back(text);
        QtPlatform::Announce(text);
    }
    std::vector<std::string> errors;
    std::vector<std::string> announced;
};

// The name of the control whose widget has the focus: a spin box's line edit, a tab bar or a
// radio button counts as the control it belongs to.
inline std::string FocusedControl() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) return w->objectName().toStdString();
    return {};
}

class ProgramWindows {
public:
    explicit ProgramWindows(void (*startUp)(controls::TApplication&)) {
        startUp(application);
        windows = controls::qt::BuildWindows(application);
    }

    QWidget& main() const { return *windows[0]; }

    // The widget of a control, in the given window or in any.
    template <class W = QWidget>
    W& Widget(const QWidget& window, const QString& name) const {
        if (auto* w = window.findChild<W*>(name)) return *w;
        throw std::logic_error("no widget named " + name.toStdString());
    }
    template <class W = QWidget>
    W& Widget(const QString& name) const {
        for (const auto& window : windows)
            if (auto* w = window->findChild<W*>(name)) return *w;
        throw std::logic_error("no widget named " + name.toStdString());
    }

    RecordingPlatform platform;
    controls::TApplication application{platform};
    std::vector<std::unique_ptr<controls::qt::QtForm>> windows;  // after the forms: destroyed first
};
