#pragma once
// The verbs of the page's input reports (WebVerbs.def).

#include <optional>
#include <string_view>

namespace controls::web {

#define WEB_KEY_RESULT(name, code)

enum class TWebVerb {
#define WEB_VERB(name, text) name,
#include "WebVerbs.def"
#undef WEB_VERB
};

#undef WEB_KEY_RESULT
#define WEB_VERB(name, text)

enum class TWebKeyResult {
#define WEB_KEY_RESULT(name, code) name = code,
#include "WebVerbs.def"
#undef WEB_KEY_RESULT
};

#undef WEB_VERB

// A text the page sent as a verb; nothing for one it should not have sent.
inline std::optional<TWebVerb> VerbNamed(std::string_view text) {
#define WEB_KEY_RESULT(name, code)
#define WEB_VERB(name, spelt) \
    if (text == spelt) return TWebVerb::name;
#include "WebVerbs.def"
#undef WEB_VERB
#undef WEB_KEY_RESULT
    return std::nullopt;
}

}  // namespace controls::web
