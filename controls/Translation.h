#pragma once
// The one translation lookup of both programs and every binding. A text is marked where it is
// made, with the window it belongs to as its context, NC_("SubnetForm", "Exit"), which xgettext
// reads to make the template catalogue; at run time the mark looks the text up in the language
// the binding chose at start-up. With no language chosen, or no entry, the text is the design's
// English as it stands, so a program never shows an empty field for a missing translation.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace controls {

// A compiled gettext catalogue (.mo), read without trusting it: Read gives nothing for bytes
// that are not a whole, well-formed catalogue, so a damaged file means English, never a crash.
class TCatalogue {
public:
    static std::optional<TCatalogue> Read(std::string_view bytes);

    // The translation of text in context, or null when the catalogue has none (an empty
    // translation counts as none).
    const std::string* Find(std::string_view context, std::string_view text) const;
    std::size_t Size() const { return entries_.size(); }

private:
    // Keyed as gettext joins them: the context, '\x04', the text.
    std::unordered_map<std::string, std::string> entries_;
};

// The language the binding chose at start-up and its catalogue; nothing for the design's
// English. Strings handed out before stay valid: every catalogue set is kept.
void SetTranslation(std::string language, std::optional<TCatalogue> catalogue);
// "en" until a language is set.
const std::string& TranslationLanguage();

const char* Translate(const char* context, const char* text);
std::string_view Translate(std::string_view context, std::string_view text);

// Counts group their digits by threes with the language's separator: "," in the design's
// English (16,777,216), "." in German. (The design's routine places it.)
std::string DigitGroupSeparator();

// The languages the environment asks for, in gettext's order: LANGUAGE, a colon list, unless
// the locale is C or POSIX; then the first set of LC_ALL, LC_MESSAGES and LANG. Each as given
// ("de_DE.UTF-8"); empty for the design's English.
std::vector<std::string> EnvironmentLanguages(const std::function<const char*(const char*)>& getenv);

// The catalogue names to try for one language, most specific first: "de_AT.UTF-8@euro" and
// "de-AT" give "de_AT", "de". Empty for English and for C or POSIX, which need no catalogue.
std::vector<std::string> CatalogueNames(std::string_view language);

// The first of the wanted languages with a catalogue that has(name), by CatalogueNames; empty
// when English comes first or none has one.
std::string ChooseCatalogue(const std::vector<std::string>& wanted, const std::function<bool(const std::string&)>& has);

// Sets the first of the wanted languages that has a catalogue domain.mo in one of the locale
// directories (dir/<name>/LC_MESSAGES/domain.mo), read whole; the design's English when none
// has, or when the one found does not read. The language chosen, "en" for English.
std::string UseCatalogueFrom(const std::vector<std::string>& localeDirs, const std::vector<std::string>& wanted,
                             std::string_view domain);

}  // namespace controls

// The marks xgettext reads (--keyword=NC_:1c,2 --keyword=NC_NOOP:1c,2). NC_NOOP marks a text
// kept in a constant; it is translated where it is shown, with the same context.
#define NC_(context, text) ::controls::Translate(context, text)
#define NC_NOOP(context, text) text
