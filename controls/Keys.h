#pragma once
// Keys as the model takes them: each binding translates its own key events into these, and
// what a key does to a control is decided by the control (TWinControl::KeyDown), once for
// every binding. Typed characters come separately, as text (TWinControl::KeyPress).

#include <optional>
#include <string>
#include <string_view>

namespace controls {

// The keys, as Keys.def names them.
enum class TKey {
#define KEY(id, name, qtKey, pageKey) id,
#define QT_KEY(qtKey, id)
#include "Keys.def"
#undef KEY
#undef QT_KEY
};

inline constexpr int kKeyCount = 0
#define KEY(id, name, qtKey, pageKey) +1
#define QT_KEY(qtKey, id)
#include "Keys.def"
#undef KEY
#undef QT_KEY
    ;

struct TShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool operator==(const TShiftState&) const = default;
};

// What became of a key. The clipboard lives in the window system, so for those three the
// binding does the clipboard's part: copy puts SelText there, cut puts it there and calls
// Cut, paste calls Paste with the clipboard's text.
enum class TKeyResult { krIgnored, krHandled, krCopy, krCut, krPaste };

// How the focus came to a control: Tab selects the whole text of an edit, a click does not. A
// tap of a finger (frTouch) selects it as Tab does: a finger cannot put the caret between two
// digits, and what it types then replaces the number instead of joining it.
enum class TFocusReason { frOther, frMouse, frTab, frBacktab, frTouch };

// Keys spelt as text, "Shift+Left", "Ctrl+A", "PageDown" ("Other" for a key with no name of
// its own), for the bindings that speak text (the page) and for recorded sessions. Unknown
// names give nothing.
struct TKeyStroke {
    TKey Key = TKey::vkOther;
    TShiftState Shift;
    bool Repeat = false;  // a held key's repeat, which its name does not tell
    bool operator==(const TKeyStroke&) const = default;
};
std::optional<TKeyStroke> ParseKeyStroke(std::string_view text);
std::string KeyStrokeName(const TKeyStroke& stroke);

}  // namespace controls
