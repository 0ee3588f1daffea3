#pragma once
// What the help and the about window share: their place and size, the program's font, lines of
// text down the left side, and a Close button.

#include <string>

#include "WindowFont.h"
#include "controls/Button.h"
#include "controls/Form.h"
#include "controls/Label.h"
#include "controls/Translation.h"

// Their descriptions set no colour, so they take the window colour, as the main window does.
inline void LoadTextWindow(controls::TForm& window, std::string caption) {
    window.SetCaption(std::move(caption));
    window.SetBounds(200, 108, 435, 300);
    window.SetFont(WindowFont());
    window.SetColor(controls::clWindow);
}

// A line at the left edge, as wide as its text.
inline controls::TLabel* AddTextLine(controls::TForm& window, const char* name, int top, std::string caption) {
    auto& label = window.Add<controls::TLabel>(name);
    label.SetBounds(15, top, 0, 13);
    label.SetAutoSize(true);
    label.SetCaption(std::move(caption));
    return &label;
}

// Escape presses it, so the key closes the window as the button does.
inline controls::TButton* AddCloseButton(controls::TForm& window, int left, int width,
                                         controls::TNotifyEvent onClick) {
    auto& button = window.Add<controls::TButton>("Button1");
    button.SetBounds(left, 240, width, 25);
    button.SetCaption(NC_("TextWindow", "Close"));
    button.SetCancel(true);
    button.OnClick = std::move(onClick);
    return &button;
}
