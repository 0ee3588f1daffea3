#include "WebWheel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace controls::web {

namespace {

constexpr int kNotch = 120;
constexpr double kMostTurn = 100.0 * kNotch;

// The page's number, or 0 for what is none or not finite.
double Number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value) ? value : 0.0;
}

// Rounded half up, as the page rounds.
int Held(double turn) { return static_cast<int>(std::floor(std::clamp(turn, -kMostTurn, kMostTurn) + 0.5)); }

}  // namespace

int WheelTurn(const std::string& notches, const std::string& delta, const std::string& deltaMode) {
    const double given = Number(notches);
    if (given != 0 && std::fmod(given, kNotch) == 0) return Held(given);
    // Pixels for a mode the page does not know, as for none.
    const double mode = Number(deltaMode);
    const double unit = mode == 1 ? 40.0 : mode == 2 ? 120.0 : 1.2;
    return Held(-Number(delta) * unit);
}

}  // namespace controls::web
