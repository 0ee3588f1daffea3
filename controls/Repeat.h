#pragma once
// A held spin button, a held scroll-bar arrow and a press held in a bar's trough repeat their
// step, alike in every binding: once at the press, again after kRepeatDelayMs, then every
// kRepeatIntervalMs while the press lasts (the trough only until the thumb reaches the
// pointer). The bindings keep the time; these are the times they keep.

namespace controls {

inline constexpr int kRepeatDelayMs = 500;
inline constexpr int kRepeatIntervalMs = 50;

}  // namespace controls
