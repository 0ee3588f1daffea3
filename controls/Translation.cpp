/*
 * Turns the bytes of a gettext catalogue into a hash map, keeps the one in use in a single
 * process-wide state, and works out which catalogue file to load. At start-up the list from
 * EnvironmentLanguages can go to UseCatalogueFrom, where ChooseCatalogue expands each language
 * through CatalogueNames and probes for files; the file found passes through TCatalogue::Read into
 * SetTranslation. After that both Translate overloads ask the current catalogue and fall back to
 * the text they were given. Nothing locks the state, so the language has to be set while no other
 * thread translates.
 */
#include "Translation.h"

#include <cstdint>
#include <deque>
#include <fstream>
#include <sstream>

namespace controls {

namespace {

// The first word of a .mo file. Read tries it in both byte orders to learn how the other words are
// stored.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr char kContextGlue = '\x04';

// A little- or big-endian 32-bit word at at, as the catalogue's magic says.
std::uint32_t Word(std::string_view bytes, std::size_t at, bool swapped) {
    // The most significant byte goes in first: the bytes DE 12 04 95, read from the last to the
    // first, give 0x950412de. Nothing checks the range here, so the caller must know that at + 4
    // lies within bytes.
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) {
        const auto b = static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(swapped ? i : 3 - i)]);
        w = (w << 8) | b;
    }
    return w;
}

// current is null or points into kept, so nothing may be removed from kept while the program runs.
struct TState {
    std::string language = "en";
    std::deque<TCatalogue> kept;  // a deque: a catalogue's strings never move
    const TCatalogue* current = nullptr;
};

TState& State() {
    // Built on the first call, so a text translated while other globals are still being
    // initialised finds a ready state.
    static TState state;
    return state;
}

}  // namespace

std::optional<TCatalogue> TCatalogue::Read(std::string_view bytes) {
    const std::size_t size = bytes.size();
    // Word reads unchecked; this length covers each header word read below.
    if (size < 28) return std::nullopt;
    bool swapped = false;  // little-endian words
    if (Word(bytes, 0, false) != kMagic) {
        if (Word(bytes, 0, true) != kMagic) return std::nullopt;
        swapped = true;
    }
    // Only major revision 0 exists with this layout; a later one may mean something else.
    if (Word(bytes, 4, swapped) >> 16 != 0) return std::nullopt;
    // Held in 64 bits so that the sums below cannot wrap: a count of 0x20000000 times 8 would be 0
    // in 32 bits and pass the size check.
    const std::uint64_t count = Word(bytes, 8, swapped);
    const std::uint64_t originals = Word(bytes, 12, swapped);
    const std::uint64_t translations = Word(bytes, 16, swapped);
    // A table entry is 8 bytes, a length word and then an offset word, and both tables must lie
    // wholly inside the file.
    if (originals + count * 8 > size || translations + count * 8 > size) return std::nullopt;

    // The string of table entry i, or nothing when it does not lie inside the file.
    // (Every place is checked against the size first, so it fits a size_t.)
    const auto text = [&](std::uint64_t table, std::uint64_t i) -> std::optional<std::string_view> {
        const auto entry = static_cast<std::size_t>(table + i * 8);
        const std::uint64_t length = Word(bytes, entry, swapped);
        const std::uint64_t at = Word(bytes, entry + 4, swapped);
        // Each string ends in a NUL, which its length leaves out.
        if (at + length >= size || bytes[static_cast<std::size_t>(at + length)] != '\0') return std::nullopt;
        return bytes.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(length));
    };
    TCatalogue catalogue;
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto original = text(originals, i);
        const auto translation = text(translations, i);
        // One bad entry rejects the whole catalogue, so a half-read one is never used.
        if (!original || !translation) return std::nullopt;
        // A plural entry holds its forms after NULs; the first of each is the text's own.
        const std::string_view key = original->substr(0, original->find('\0'));
        // With no NUL inside, find gives npos and substr keeps the whole string.
        const std::string_view value = translation->substr(0, translation->find('\0'));
        if (key.empty()) continue;  // the header
        // Leaving out empty translations makes Find return null for them, which shows the English
        // text. For a repeated key, emplace keeps the first entry.
        if (!value.empty()) catalogue.entries_.emplace(key, value);
    }
    return catalogue;
}

// The glue is always put in, so an entry stored without a context is not found, even when context
// is empty.
const std::string* TCatalogue::Find(std::string_view context, std::string_view text) const {
    std::string key;
    key.reserve(context.size() + 1 + text.size());
    key.append(context).append(1, kContextGlue).append(text);
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void SetTranslation(std::string language, std::optional<TCatalogue> catalogue) {
    TState& state = State();
    state.language = language.empty() ? "en" : std::move(language);
    // Cleared first, so a call without a catalogue returns to the untranslated texts whatever
    // language it names.
    state.current = nullptr;
    if (catalogue) state.current = &state.kept.emplace_back(std::move(*catalogue));
}

const std::string& TranslationLanguage() { return State().language; }

// The result is either text itself or a string in a kept catalogue, which lives until the program
// ends. Read cut the values at their first NUL, so c_str() shows them whole.
const char* Translate(const char* context, const char* text) {
    const TCatalogue* catalogue = State().current;
    if (!catalogue) return text;
    const std::string* found = catalogue->Find(context, text);
    return found ? found->c_str() : text;
}

// When nothing is found the result views the caller's own characters, and must not outlive them.
std::string_view Translate(std::string_view context, std::string_view text) {
    const TCatalogue* catalogue = State().current;
    if (!catalogue) return text;
    const std::string* found = catalogue->Find(context, text);
    return found ? std::string_view(*found) : text;
}

std::string DigitGroupSeparator() {
    // TRANSLATORS: the separator between groups of three digits in counts (16,777,216).
    return NC_("Digit grouping", ",");
}

std::vector<std::string> EnvironmentLanguages(const std::function<const char*(const char*)>& getenv) {
    // An unset variable and an empty one count the same.
    const auto value = [&](const char* name) -> std::string {
        const char* v = getenv(name);
        return v ? std::string(v) : std::string();
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = value(name); !locale.empty()) break;
    // The encoding is cut off before the comparison, so "C.UTF-8" is also the C locale and
    // LANGUAGE is then ignored.
    const std::string bare = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || bare == "C" || bare == "POSIX") return {};
    std::vector<std::string> wanted;
    const std::string list = value("LANGUAGE");
    // Empty items are skipped: "de::fr" gives "de" from 0, nothing from 3 and "fr" from 4; from is
    // then 7, past the size of 6, and the loop ends.
    for (std::size_t from = 0; from <= list.size();) {
        std::size_t to = list.find(':', from);
        if (to == std::string::npos) to = list.size();
        if (to > from) wanted.push_back(list.substr(from, to - from));
        from = to + 1;
    }
    wanted.push_back(locale);
    return wanted;
}

std::vector<std::string> CatalogueNames(std::string_view language) {
    std::string name(language.substr(0, language.find_first_of(".@")));
    for (char& c : name)
        if (c == '-') c = '_';
    // Only the part before the first '_' is the fallback: "zh-Hant-TW" gives "zh_Hant_TW" and
    // "zh", with no step between.
    const std::string primary = name.substr(0, name.find('_'));
    if (primary.empty() || primary == "en" || primary == "C" || primary == "POSIX") return {};
    // Only letters, digits and '_': a name goes into a file's path.
    for (const char c : name)
        if (!(c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return {};
    if (name == primary) return {primary};
    return {name, primary};
}

std::string ChooseCatalogue(const std::vector<std::string>& wanted, const std::function<bool(const std::string&)>& has) {
    for (const std::string& language : wanted) {
        const std::vector<std::string> names = CatalogueNames(language);
        // English, the design's own, needs no catalogue and ends the search.
        const std::string primary = language.substr(0, language.find_first_of("_-.@"));
        // Without this test the empty name list would just move on to the next language: for
        // "en_US", "de" the user would get German. A "C" entry does move on.
        if (primary == "en") return {};
        for (const std::string& name : names)
            if (has(name)) return name;
    }
    return {};
}

std::string UseCatalogueFrom(const std::vector<std::string>& localeDirs, const std::vector<std::string>& wanted,
                             std::string_view domain) {
    const auto path = [&](const std::string& dir, const std::string& name) {
        return dir + "/" + name + "/LC_MESSAGES/" + std::string(domain) + ".mo";
    };
    std::string found, file;
    // The name outranks the directory: "de_AT" in the last directory is taken before "de" in the
    // first. The probe also leaves the path it opened in found, which is read below.
    const std::string name = ChooseCatalogue(wanted, [&](const std::string& n) {
        for (const std::string& dir : localeDirs)
            if (std::ifstream(path(dir, n), std::ios::binary)) return found = path(dir, n), true;
        return false;
    });
    std::optional<TCatalogue> catalogue;
    if (!name.empty()) {
        std::ifstream in(found, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // Read copies the strings it keeps, so the temporary buffer may go after this line.
        catalogue = TCatalogue::Read(bytes.str());
    }
    // The two arguments may be evaluated in either order; a moved-from optional still holds a
    // value, so the choice of name comes out the same.
    SetTranslation(catalogue ? name : "en", std::move(catalogue));
    return TranslationLanguage();
}

}  // namespace controls
