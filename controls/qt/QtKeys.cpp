/*
 * Splits a Qt key press into two independent results: a model key with its modifiers, found in a
 * table, and the text typed. Space gives both, an arrow key only the first, and a letter outside
 * the table gives text with the stroke's default key.
 */
#include "QtKeys.h"

#include <algorithm>
#include <utility>

namespace controls::qt {

namespace {

// Tab and Backtab share vkTab, so only the Shift that ToKeyStroke sets tells them apart.
constexpr std::pair<int, TKey> kKeys[] = {
    {Qt::Key_Backspace, TKey::vkBack}, {Qt::Key_Tab, TKey::vkTab},       {Qt::Key_Backtab, TKey::vkTab},
    {Qt::Key_Return, TKey::vkReturn},  {Qt::Key_Enter, TKey::vkReturn},  {Qt::Key_Escape, TKey::vkEscape},
    {Qt::Key_Space, TKey::vkSpace},    {Qt::Key_PageUp, TKey::vkPrior},  {Qt::Key_PageDown, TKey::vkNext},
    {Qt::Key_End, TKey::vkEnd},        {Qt::Key_Home, TKey::vkHome},     {Qt::Key_Left, TKey::vkLeft},
    {Qt::Key_Up, TKey::vkUp},          {Qt::Key_Right, TKey::vkRight},   {Qt::Key_Down, TKey::vkDown},
    {Qt::Key_Insert, TKey::vkInsert},  {Qt::Key_Delete, TKey::vkDelete}, {Qt::Key_A, TKey::vkA},
    {Qt::Key_C, TKey::vkC},            {Qt::Key_V, TKey::vkV},           {Qt::Key_X, TKey::vkX},
    {Qt::Key_Y, TKey::vkY},            {Qt::Key_Z, TKey::vkZ},           {Qt::Key_F6, TKey::vkF6},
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
