#pragma once
// The window system for the application in the page. The browser runs the event loop, so Run
// only shows what start-up made and returns; a modal form suspends the handler that showed it
// (the page goes on handling events) until the model hides the form again.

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
    void ShowError(const std::string& message) override;

    void Beep() override;
    // The decimal separator of the browser's language, which a spin edit accepts when typed.
    char32_t DecimalSeparator() const override;

private:
    TScopedTextMeasurer measurer_;
    bool terminated_ = false;
    bool waiting_ = false;  // a modal wait is suspended
};

}  // namespace controls::web
