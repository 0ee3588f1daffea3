#pragma once
// What must hold of any program's controls once an input has been handled, whatever it was:
// each edit's selection lies within its text, and the text is valid UTF-8 with no line break
// and no control character (every edit of these programs has one line); the focus of every
// shown window is on a control of its own that can take it, and while a modal form shows no
// other window is active; a spin edit without the focus shows, as a number, the value the
// program reads from it. What a screen reader is told (the focused control's name, a range's
// description, each announcement made) is valid UTF-8, an announcement not empty, and a control
// that can take the focus has a name to be called by.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// What a screen reader can be told of every shown control, its name and a main result's line,
// valid UTF-8 and a name for each that can take the focus, a name beyond the caption only where
// it differs, each container's reading order, which lists every child once, and each window's
// result lines, valid UTF-8, each by a key of its own: worth its cost once an input has run
// out, as they come from captions the program writes and from the fields' texts, which are
// checked after every action.
void CheckSpoken(const ModelTargets& targets, Checker& check);

// What the checks keep of one run between actions: each edit's last scan, by the text's version,
// since most actions change no text.
struct ModelMemory {
    struct Scanned {
        unsigned long long version = ~0ULL;
        TextScan scan;
    };
    std::vector<Scanned> edits;
    // Each form's focus as last checked, whose name is checked again only when it moves.
    std::vector<const controls::TWinControl*> focus;
};

void CheckModel(const ModelTargets& targets, ModelMemory& memory, Checker& check);
// What the model made of the page's last viewport, which it takes: a window fits only with the
// margin round it; a designed one that fits is shifted left and up only, to end the margin inside
// the viewport and to start no nearer its edge than the margin or where it stood, and no further
// than it takes; nothing else is shifted.
void CheckViewport(std::optional<ModelSession::Viewport>& viewport, Checker& check);
// The announcements made since the last check, which it takes.
void CheckAnnounced(std::vector<std::string>& announced, Checker& check);

}  // namespace fuzz
