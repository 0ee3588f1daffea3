#pragma once
// What the page's text fields share: their state (the text, and the selection in the page's
// UTF-16 units, as the page sets it) and their input, each a call of the model's edit. The keys
// come as every control's do (WebControl::Input).

#include <string>

#include "WebJson.h"
#include "WebVerbs.h"
#include "controls/Application.h"
#include "controls/Edit.h"

namespace controls::web {

void AddTextState(TJson& state, const TCustomEdit& edit);
// Type, InputType, Cut, Press, Edit and Select; other verbs do nothing here.
void TextInput(TApplication& application, TCustomEdit& edit, TWebVerb verb, const std::string& a,
               const std::string& b);

}  // namespace controls::web
