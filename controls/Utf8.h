#pragma once
// Texts are UTF-8; places in them (the caret, the selection) count code points. The window
// systems count UTF-16 units, so the bindings convert with these.
//
// Bytes that are no character never become one: an overlong form, an encoded surrogate, a
// code point above U+10FFFF, a sequence cut short and a stray continuation byte are dropped,
// each byte that begins no whole character on its own, so the characters around it are kept.
// Dropping rather than writing U+FFFD: the mark would be a character the user never typed, and
// a field could not tell it from one that was pasted on purpose.

#include <cstddef>
#include <string>
#include <string_view>

namespace controls {

// The character that starts at byte `at` of the text: its code point and its length in bytes,
// or, for bytes that start no whole character, length 1 and valid false.
struct TUtf8Char {
    char32_t code = 0;
    int length = 1;
    bool valid = false;
};
TUtf8Char NextUtf8(std::string_view text, std::size_t at);

// The characters of the text, what is no character dropped.
std::u32string DecodeUtf8(std::string_view text);
// The text with only its whole characters: itself when it holds nothing else.
std::string ValidUtf8(std::string_view text);
// Surrogates and values above U+10FFFF are no characters and are left out.
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

// UTF-16 text, as the window systems hold it, as UTF-8; a surrogate without its partner is
// left out. CodePointIndex counts the characters before unit `units` of such a text the same
// way (a place inside a pair counts as the pair's start).
std::string Utf8FromUtf16(std::u16string_view text);
int CodePointIndex(std::u16string_view text, int units);

// Where code point `index` of the text starts, in UTF-16 units, and back (a place inside a
// surrogate pair counts as the character's start). Places past the end give the end.
int Utf16Offset(std::u32string_view text, int index);
int CodePointIndex(std::u32string_view text, int utf16Offset);

}  // namespace controls
