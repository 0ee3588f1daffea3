#include "QtFont.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "controls/Translation.h"

namespace controls::qt {

namespace {

// Keeps absurd heights from asking the font engine for glyphs larger than any screen.
constexpr long long kLargestPixelSize = 1024;

// The families of the faces UseFacesOfLanguage registered, tried after a font's own.
QStringList& LanguageFamilies() {
    static QStringList families;
    return families;
}

}  // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("System", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
}

// The system's CJK face sits lower and is taller than Liberation Sans: in a label sized for the
// Latin face its glyphs went under the field below. The build's subset fills in the Latin line.
void UseFacesOfLanguage(const std::vector<std::string>& fontDirs) {
    if (!TranslationLanguage().starts_with("zh") || !LanguageFamilies().isEmpty()) return;
    for (const std::string& name : fontDirs) {
        const QDir dir(QString::fromStdString(name));
        const QStringList faces = dir.entryList({QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
        for (const QString& face : faces)
            if (const int id = QFontDatabase::addApplicationFont(dir.filePath(face)); id >= 0)
                LanguageFamilies() << QFontDatabase::applicationFontFamilies(id);
        if (!faces.isEmpty()) return;
    }
}

QFont ToQFont(const TFont& font) {
    // Named by its substitute: Qt would look for the designed family first, and the font
    // system's fallback search for a family it lacks costs each start-up milliseconds.
    QFont result(QFont::substitute(QString::fromStdString(font.Name)));
    if (!LanguageFamilies().isEmpty()) result.setFamilies(QStringList{result.family()} << LanguageFamilies());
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
