#pragma once
// What must hold of any program's controls once an input has been handled, whatever it was:
// each edit's selection lies within its text, and the text is valid UTF-8 with no line break
// and no control character (every edit of these programs has one line); the focus of every
// shown window is on a control of its own that can take it, and while a modal form shows no
// other window is active; a spin edit without the focus shows, as a number, the value the
// program reads from it.

#include <cstddef>
#include <string_view>

#include "Checker.h"
#include "ModelActions.h"

namespace fuzz {

// Text read by the rules of UTF-8: the shortest form only, no surrogates, nothing past
// U+10FFFF, no sequence cut short. Code points count as the model counts them, a broken
// sequence as one.
struct TextScan {
    bool valid = true;
    bool lineBreak = false;  // LF, CR, NEL, U+2028, U+2029
    bool control = false;    // C0 and C1 controls and DEL, line breaks among them
    int codePoints = 0;
};
TextScan ScanText(std::string_view text);

void CheckModel(const ModelTargets& targets, Checker& check);

}  // namespace fuzz
