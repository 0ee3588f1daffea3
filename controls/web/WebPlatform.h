#pragma once
// The window system for the application in the page. The browser runs the event loop, so Run
// only shows what start-up made and returns, and a modal form cannot be waited for: ShowModal
// returns at once, and the form stays modal until the model hides it.

#include "controls/Application.h"
#include "controls/TextMeasurer.h"

namespace controls::web {

class WebPlatform : public TPlatform {
public:
    // Texts are measured in the page's fonts, which the page loads before start-up.
    WebPlatform();

    void Run() override;
    void Terminate() override;
    void RunModal(TForm& form) override;
    bool ModalWaits() const override { return false; }
    void ShowError(const std::string& message) override;

    void Beep() override;
    void Announce(const std::string& text) override;
    // The decimal separator of the browser's language, which a spin edit accepts when typed.
    char32_t DecimalSeparator() const override;
    // The browser's random source (crypto.getRandomValues), unless a test fixed the seed before
    // the page loaded (dom::TestSeed).
    std::uint64_t FreshSeed() override;

private:
    TScopedTextMeasurer measurer_;
};

}  // namespace controls::web
