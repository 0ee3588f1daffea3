/*
 * Translates key strokes to text and back through one table made from Keys.def, so both directions
 * share the same spellings. Parsing takes modifiers in whatever order they come, while naming
 * writes them in a fixed one.
 */
#include "Keys.h"

#include <utility>

namespace controls {

namespace {

constexpr std::pair<TKey, std::string_view> kNames[] = {
#define KEY(id, name, qtKey, pageKey) {TKey::id, name},
#define QT_KEY(qtKey, id)
#include "Keys.def"
#undef KEY
#undef QT_KEY
};

std::optional<TKey> KeyNamed(std::string_view name) {
    for (const auto& [key, text] : kNames)
        if (text == name) return key;
    return std::nullopt;
}

}  // namespace

std::optional<TKeyStroke> ParseKeyStroke(std::string_view text) {
    TKeyStroke stroke;
    for (;;) {
        const auto plus = text.find('+');
        // A lone "+" is no modifier; "Ctrl++" is not a key of ours either.
        if (plus == std::string_view::npos || plus == 0) break;
        const std::string_view modifier = text.substr(0, plus);
        if (modifier == "Shift") stroke.Shift.Shift = true;
        else if (modifier == "Ctrl") stroke.Shift.Ctrl = true;
        else if (modifier == "Alt") stroke.Shift.Alt = true;
        else return std::nullopt;
        // "Ctrl+Shift+Left" loses "Ctrl+", then "Shift+", and what remains, "Left", is looked up
        // as the key.
        text.remove_prefix(plus + 1);
    }
    const auto key = KeyNamed(text);
    if (!key) return std::nullopt;
    stroke.Key = *key;
    return stroke;
}

std::string KeyStrokeName(const TKeyStroke& stroke) {
    std::string name;
    // A stroke parsed from "Shift+Ctrl+Left" is therefore named "Ctrl+Shift+Left".
    if (stroke.Shift.Ctrl) name += "Ctrl+";
    if (stroke.Shift.Alt) name += "Alt+";
    if (stroke.Shift.Shift) name += "Shift+";
    for (const auto& [key, text] : kNames)
        if (key == stroke.Key) return name + std::string(text);
    return name + "Other";
}

}  // namespace controls
