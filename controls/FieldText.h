#pragma once
// What a one-line field takes of text from outside the model (typed, pasted, dropped, a whole
// text from an input method or a window system, a text the program or a link writes): whole
// characters only (Utf8.h), and none of those a person cannot mean in one line: the control
// characters (C0, DEL, C1), the line and paragraph separators, and the bidirectional marks,
// embeddings, overrides and isolates, which would make the field show its text in another
// order than the one it holds.

#include <string>
#include <string_view>

namespace controls {

bool IsFieldCharacter(char32_t c);

// The characters of `raw` that a field takes, as UTF-8. A line break drops out like any
// other control character, so the lines of a paste run on: a copied line's trailing newline
// goes, and a number wrapped over two lines reads as one.
std::string FieldText(std::string_view raw);
// The same, with a place in `raw` (counted in its whole characters) moved back over what was
// dropped before it.
std::string FieldText(std::string_view raw, int& place);

}  // namespace controls
