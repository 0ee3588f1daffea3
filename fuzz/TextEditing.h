#pragma once
// What the user's editing does to the text of a spin edit's line: a key typed at the cursor,
// a paste over a selection, a cut of one. Positions past the end are taken as the end.

#include <algorithm>
#include <optional>
#include <string>

#include "controls/SpinEdit.h"

namespace fuzz {

// The text after a key at the cursor, or nothing when the spin edit refuses the key or the key
// leaves the text as it is. Backspace and Delete remove a character; other control keys
// (select all, copy) edit nothing.
inline std::optional<std::string> Typed(std::string text, std::size_t cursor, char key) {
    cursor = std::min(cursor, text.size());
    const auto code = static_cast<unsigned char>(key);
    if (!controls::TSpinEdit::AcceptsChar(char32_t{code}, U'.')) return std::nullopt;
    if (code == 0x08) {
        if (cursor == 0) return std::nullopt;
        text.erase(cursor - 1, 1);
    } else if (code == 0x7F) {
        if (cursor == text.size()) return std::nullopt;
        text.erase(cursor, 1);
    } else if (code < 0x20) {
        return std::nullopt;
    } else {
        text.insert(cursor, 1, key);
    }
    return text;
}

// The text with the selection from..to (either way round) replaced by the pasted bytes; an
// empty paste is a cut.
inline std::string Pasted(std::string text, std::size_t from, std::size_t to, const std::string& pasted) {
    from = std::min(from, text.size());
    to = std::min(to, text.size());
    if (from > to) std::swap(from, to);
    return text.replace(from, to - from, pasted);
}

}  // namespace fuzz
