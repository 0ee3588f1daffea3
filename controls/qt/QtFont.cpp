#include "QtFont.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace controls::qt {

namespace {

// Keeps absurd heights from asking the font engine for glyphs larger than any screen.
constexpr long long kLargestPixelSize = 1024;

}  // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("System", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
}

QFont ToQFont(const TFont& font) {
    // Named by its substitute: Qt would look for the designed family first, and the font
    // system's fallback search for a family it lacks costs each start-up milliseconds.
    QFont result(QFont::substitute(QString::fromStdString(font.Name)));
    // Wide arithmetic: the magnitude of the lowest int does not fit an int.
    const long long height = font.Height;
    if (height != 0) result.setPixelSize(static_cast<int>(std::min(height < 0 ? -height : height, kLargestPixelSize)));
    result.setBold(font.Bold);
    return result;
}

// Rounded up from the exact advance: a label a fraction of a pixel narrower than its text cuts
// off the last letter, or wraps the last word, as it does at twice the scale.
int MeasureText(const std::string& text, const TFont& font) {
    return static_cast<int>(std::ceil(QFontMetricsF(ToQFont(font)).horizontalAdvance(QString::fromStdString(text))));
}

}  // namespace controls::qt
