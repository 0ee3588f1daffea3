#pragma once
// Texts are UTF-8; places in them (the caret, the selection) count code points. The window
// systems count UTF-16 units, so the bindings convert with these.

#include <string>
#include <string_view>

namespace controls {

// The code points of UTF-8 text; a broken sequence counts as one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Where code point `index` of the text starts, in UTF-16 units, and back (a place inside a
// surrogate pair counts as the character's start). Places past the end give the end.
int Utf16Offset(std::u32string_view text, int index);
int CodePointIndex(std::u32string_view text, int utf16Offset);

}  // namespace controls
