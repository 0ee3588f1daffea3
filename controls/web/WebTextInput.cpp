#include "WebTextInput.h"

#include <emscripten/console.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

#include "WebDom.h"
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

// The selection as the page's setSelectionRange takes it: start, end and direction.
void AddTextState(TJson& state, const TCustomEdit& edit) {
    const int anchor = edit.Utf16Place(edit.Anchor());
    const int caret = edit.Utf16Place(edit.Caret());
    const std::string selection = "[" + std::to_string(std::min(anchor, caret)) + "," +
                                  std::to_string(std::max(anchor, caret)) + "," +
                                  (caret < anchor ? "\"backward\"]" : "\"forward\"]");
    state.Add("text", edit.Text()).AddJson("selection", selection).Add("inputMode", InputMode(edit.InputKind()));
}

namespace {

// A place the page gives in UTF-16 units, as a character of the text; no number is the end.
int Place(const TCustomEdit& edit, const std::string& units) {
    return edit.PlaceOfUtf16(ParseInt32(units).value_or(edit.Utf16Length()));
}

// The same in a new text from the page.
int Place(const std::string& text, const std::string& units) {
    const std::u32string characters = DecodeUtf8(text);
    // A character takes one or two units, so twice the count reaches at least the end: three
    // characters give 6.
    const int offset = ParseInt32(units).value_or(static_cast<int>(characters.size()) * 2);
    return CodePointIndex(characters, offset);
}

void Cut(TApplication& application, TCustomEdit& edit) {
    std::string cut;
    application.Dispatch([&] { cut = edit.Cut(); });
    if (!cut.empty()) dom::Clipboard(cut);
}

// What an input event asks of the edit, by its inputType. The browser's undo and formatting are
// no edits of the model's, nor is a drop; any other kind this build does not know is said once
// on the console, and refused.
void InputEvent(TApplication& application, TCustomEdit& edit, std::string_view type, const std::string& text) {
    static constexpr std::pair<std::string_view, TDeletion> kDeletions[] = {
        {"deleteContentBackward", TDeletion::dlCharBackward},  {"deleteContentForward", TDeletion::dlCharForward},
        {"deleteWordBackward", TDeletion::dlWordBackward},     {"deleteWordForward", TDeletion::dlWordForward},
        {"deleteSoftLineBackward", TDeletion::dlLineBackward}, {"deleteHardLineBackward", TDeletion::dlLineBackward},
        {"deleteSoftLineForward", TDeletion::dlLineForward},   {"deleteHardLineForward", TDeletion::dlLineForward},
        {"deleteEntireSoftLine", TDeletion::dlLine},           {"deleteContent", TDeletion::dlSelection},
    };
    const auto deletion =
        std::find_if(std::begin(kDeletions), std::end(kDeletions), [&](const auto& named) { return named.first == type; });
    if (deletion != std::end(kDeletions)) {
        application.Dispatch([&] { edit.Delete(deletion->second); });
    } else if (type == "insertText" || type == "insertReplacementText") {
        application.Dispatch([&] { edit.KeyPress(text); });
    } else if (type.starts_with("insertFromPaste") || type == "insertFromYank") {
        application.Dispatch([&] { edit.Paste(text); });
    } else if (type == "insertLineBreak" || type == "insertParagraph") {
        application.Dispatch([&] { edit.KeyStroke(TKeyStroke{TKey::vkReturn, {}}, ""); });
    } else if (type == "deleteByCut") {
        Cut(application, edit);
    } else if (!type.starts_with("history") && !type.starts_with("format") && type != "insertFromDrop" &&
               type != "deleteByDrag") {
        static std::set<std::string, std::less<>> reported;
        if (reported.emplace(type).second)
            emscripten_console_warn(("An input of a kind the page does not know was refused: " + std::string(type)).c_str());
    }
}

}  // namespace

void TextInput(TApplication& application, TCustomEdit& edit, TWebVerb verb, const std::string& a,
               const std::string& b) {
    switch (verb) {
    case TWebVerb::Type: application.Dispatch([&] { edit.KeyPress(a); }); break;
    case TWebVerb::InputType: InputEvent(application, edit, a, b); break;
    case TWebVerb::Cut: Cut(application, edit); break;
    case TWebVerb::Press: application.Dispatch([&] { edit.PointerPress({.Shift = a == "shift"}); }); break;
    case TWebVerb::Edit: application.Dispatch([&] { edit.EditText(a, Place(a, b)); }); break;
    case TWebVerb::Select:
        application.Dispatch([&] { edit.Select(Place(edit, a), Place(edit, b)); });
        break;
    default: break;
    }
}

}  // namespace controls::web
