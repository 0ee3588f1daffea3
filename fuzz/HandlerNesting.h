#pragma once
// How deeply the handlers of an application run inside each other. A cascade of nested
// handlers is how the programs work; one that does not end, or ends only very deep, is a fault.

#include "controls/Application.h"

namespace fuzz {

class HandlerNesting {
public:
    // Wraps every handler the application's forms, their controls and their menus have now.
    explicit HandlerNesting(controls::TApplication& application);
    HandlerNesting(const HandlerNesting&) = delete;
    HandlerNesting& operator=(const HandlerNesting&) = delete;

    // The deepest nesting since the last call (1: a handler that raised no other).
    int TakeDeepest();

private:
    void WrapControls(const controls::TWinControl& parent);
    void WrapMenu(controls::TMenuItem& item);
    template <class Event>
    void Wrap(Event& event);

    int depth_ = 0;
    int deepest_ = 0;
};

}  // namespace fuzz
