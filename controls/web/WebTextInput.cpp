#include "WebTextInput.h"

#include "controls/SpinEdit.h"
#include "controls/Utf8.h"

namespace controls::web {

namespace {

// The field's inputmode, for the page's on-screen keyboard.
const char* InputMode(TInputKind kind) {
    switch (kind) {
    case TInputKind::ikNumber: return "numeric";
    case TInputKind::ikDecimal: return "decimal";
    case TInputKind::ikText: break;
    }
    return "text";
}

}  // namespace

void AddTextState(TJson& state, const TCustomEdit& edit) {
    const std::u32string characters = DecodeUtf8(edit.Text());
    state.Add("text", edit.Text())
        .Add("anchor", Utf16Offset(characters, edit.Anchor()))
        .Add("caret", Utf16Offset(characters, edit.Caret()))
        .Add("inputMode", InputMode(edit.InputKind()));
}

namespace {

// A place the page gives in UTF-16 units, as a character of the text; no number is the end.
int Place(const std::string& text, const std::string& units) {
    const std::u32string characters = DecodeUtf8(text);
    const int offset = ParseInt32(units).value_or(static_cast<int>(characters.size()) * 2);
    return CodePointIndex(characters, offset);
}

}  // namespace

void TextInput(TApplication& application, TCustomEdit& edit, TWebVerb verb, const std::string& a,
               const std::string& b) {
    switch (verb) {
    case TWebVerb::Type: application.Dispatch([&] { edit.KeyPress(a); }); break;
    case TWebVerb::Paste: application.Dispatch([&] { edit.Paste(a); }); break;
    case TWebVerb::Cut: application.Dispatch([&] { edit.Cut(); }); break;
    case TWebVerb::Edit: application.Dispatch([&] { edit.EditText(a, Place(a, b)); }); break;
    case TWebVerb::Select:
        application.Dispatch([&] { edit.Select(Place(edit.Text(), a), Place(edit.Text(), b)); });
        break;
    default: break;
    }
}

}  // namespace controls::web
