#pragma once
// The window system for the application: Qt's event loop, modal loops, and message boxes.
// Needs a QApplication, made before it.

#include "controls/Application.h"
#include "controls/TextMeasurer.h"

namespace controls::qt {

class QtPlatform : public TPlatform {
public:
    // Maps the designs' fonts, measures texts in the real fonts, and leaves the end of the
    // program to the model.
    QtPlatform();

    void Run() override;
    void Terminate() override;
    // Runs a local event loop, the window application-modal, until the model hides the form.
    void RunModal(TForm& form) override;
    // One message box at a time: an error while one is open (a paint that fails again as the
    // box uncovers the window) would otherwise open boxes without end. Such errors are logged.
    void ShowError(const std::string& message) override;
    // Paints the form's window at once, which runs the form's Paint.
    void Repaint(TForm& form) override;
    void Beep() override;
    // The default locale's, read each time: a program may change its locale as it runs.
    char32_t DecimalSeparator() const override;
    // The system's random source, unless the environment fixes the seed for a test
    // (kTestSeedVariable, a whole number): sessions compared with another binding's.
    std::uint64_t FreshSeed() override;
    static constexpr const char* kTestSeedVariable = "CONTROLS_TEST_SEED";

private:
    TScopedTextMeasurer measurer_;
    bool showingError_ = false;
};

}  // namespace controls::qt
