#pragma once
// The verbs of the page's input reports (WebVerbs.def). Each use of the list below defines all
// three of its kinds of line, and only the kind it wants expands to anything.

#include <optional>
#include <string_view>

namespace controls::web {

enum class TWebVerb {
#define WEB_VERB(name, text) name,
#define WEB_KEY_RESULT(name, code)
#define WEB_KEY_MODIFIER(name, value)
#include "WebVerbs.def"
#undef WEB_VERB
#undef WEB_KEY_RESULT
#undef WEB_KEY_MODIFIER
};

enum class TWebKeyResult {
#define WEB_VERB(name, text)
#define WEB_KEY_RESULT(name, code) name = code,
#define WEB_KEY_MODIFIER(name, value)
#include "WebVerbs.def"
#undef WEB_VERB
#undef WEB_KEY_RESULT
#undef WEB_KEY_MODIFIER
};

// The modifiers' values in the number of a key stroke.
enum TWebKeyModifier : int {
#define WEB_VERB(name, text)
#define WEB_KEY_RESULT(name, code)
#define WEB_KEY_MODIFIER(name, value) kWeb##name = value,
#include "WebVerbs.def"
#undef WEB_VERB
#undef WEB_KEY_RESULT
#undef WEB_KEY_MODIFIER
};

// A text the page sent as a verb; nothing for one it should not have sent.
inline std::optional<TWebVerb> VerbNamed(std::string_view text) {
#define WEB_VERB(name, spelt) \
    if (text == spelt) return TWebVerb::name;
#define WEB_KEY_RESULT(name, code)
#define WEB_KEY_MODIFIER(name, value)
#include "WebVerbs.def"
#undef WEB_VERB
#undef WEB_KEY_RESULT
#undef WEB_KEY_MODIFIER
    return std::nullopt;
}

}  // namespace controls::web
