#include "QtKeys.h"

#include <algorithm>
#include <utility>

namespace controls::qt {

namespace {

// Qt's keys that are the model's: every key of Keys.def that Qt has, and its further ones.
constexpr std::pair<int, TKey> kKeys[] = {
#define KEY(id, name, qtKey, pageKey) {Qt::qtKey, TKey::id},
#define QT_KEY(qtKey, id) {Qt::qtKey, TKey::id},
#include "controls/Keys.def"
#undef KEY
#undef QT_KEY
};

}  // namespace

TKeyStroke ToKeyStroke(const QKeyEvent& event) {
    TKeyStroke stroke;
    const auto* found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                     [&](const auto& entry) { return entry.first == event.key(); });
    if (found != std::end(kKeys)) stroke.Key = found->second;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Backtab is Shift+Tab, whether or not Qt still reports the Shift.
    stroke.Shift.Shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    stroke.Shift.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    stroke.Shift.Alt = modifiers.testFlag(Qt::AltModifier);
    stroke.Repeat = event.isAutoRepeat();
    return stroke;
}

QString TypedText(const QKeyEvent& event) {
    // Shift is not in this mask, so capitals still count as typed text.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    const QString text = event.text();
    // A character above U+FFFF comes as two surrogates, neither printable alone, so both are let
    // through. A single control character, such as the carriage return of Enter, empties the whole
    // text.
    const bool printable = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
    return printable ? text : QString();
}

}  // namespace controls::qt
