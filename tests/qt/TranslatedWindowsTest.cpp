// The program's windows in each language as Qt shows them: each window's title as the catalogue
// has it, and the words of its widgets differ from the English run, none left empty where
// English has words. Built once for each program, with that program's start-up.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <algorithm>
#include <map>
#include <set>

#include "controls/Translation.h"
#include "controls/qt/QtFont.h"
#include "tests/qt/ProgramWindows.h"

void StartUp(controls::TApplication& application);

namespace {

// Each window's title and the texts of its widgets, by widget, once every window has been shown
// (which writes what start-up leaves to the showing).
std::vector<std::map<QString, QString>> Shown() {
    const ProgramWindows program(StartUp);
    for (const auto& form : program.application.Forms()) form->Show();
    std::vector<std::map<QString, QString>> windows;
    for (const auto& window : program.windows) {
        std::map<QString, QString> texts{{"title", window->windowTitle()}};
        const auto add = [&](const QObject* w, const QString& key, const QString& text) {
            texts[w->objectName() + key] = text;
        };
        for (const auto* w : window->findChildren<QLabel*>()) add(w, "", w->text());
        for (const auto* w : window->findChildren<QAbstractButton*>()) add(w, "", w->text());
        for (const auto* w : window->findChildren<QGroupBox*>()) add(w, "", w->title());
        for (const auto* w : window->findChildren<QTabBar*>())
            for (int i = 0; i < w->count(); ++i) add(w, QString::number(i), w->tabText(i));
        for (const auto* w : window->findChildren<QMenuBar*>())
            for (int i = 0; i < w->actions().size(); ++i) add(w, QString::number(i), w->actions()[i]->text());
        windows.push_back(std::move(texts));
    }
    return windows;
}

struct Language {
    const char* catalogue;
    std::set<QString> kept;  // what the language writes as English does
    // Each window's title, by its English one, for the windows of both programs.
    std::map<QString, QString> titles;
};

// Words in English: two letters at least (a class's letter alone is a figure).
bool HasWords(const QString& text) { return text.count(QRegularExpression("[A-Za-z]")) >= 2; }

const Language kLanguages[] = {
    {"de", {"OK", "Host", "Details", "Version 1.0.5"},
     {{"Subnet Calculator", "Subnetzrechner"}, {"About Subnet Calculator", "Über Subnetzrechner"},
      {"General Subroutines", "Allgemeine Unterprogramme"}, {"Subnet Calculator Help", "Hilfe zum Subnetzrechner"},
      {"About this Subnet Calculator", "Über diesen Subnetzrechner"}}},
    {"es", {"Host"},
     {{"Subnet Calculator", "Calculadora de subredes"}, {"About Subnet Calculator", "Acerca de Calculadora de subredes"},
      {"General Subroutines", "Subrutinas generales"}, {"Subnet Calculator Help", "Ayuda de la calculadora de subredes"},
      {"About this Subnet Calculator", "Acerca de esta calculadora de subredes"}}},
    {"pt_BR", {"OK", "Host"},
     {{"Subnet Calculator", "Calculadora de sub-redes"}, {"About Subnet Calculator", "Sobre Calculadora de sub-redes"},
      {"General Subroutines", "Sub-rotinas gerais"}, {"Subnet Calculator Help", "Ajuda da calculadora de sub-redes"},
      {"About this Subnet Calculator", "Sobre esta calculadora de sub-redes"}}},
    {"fr", {"OK", "Version 1.0.5"},
     {{"Subnet Calculator", "Calcul de sous-réseaux"}, {"About Subnet Calculator", "À propos de Calcul de sous-réseaux"},
      {"General Subroutines", "Sous-programmes généraux"}, {"Subnet Calculator Help", "Aide du calculateur de sous-réseaux"},
      {"About this Subnet Calculator", "À propos de ce calculateur de sous-réseaux"}}},
    {"zh_CN", {},
     {{"Subnet Calculator", "子网计算器"}, {"About Subnet Calculator", "关于子网计算器"},
      {"General Subroutines", "通用子程序"}, {"Subnet Calculator Help", "子网计算器帮助"},
      {"About this Subnet Calculator", "关于本子网计算器"}}},
};

TEST(TranslatedWindows, EveryWindowShowsEachLanguageInItsWidgets) {
    const auto english = Shown();
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.catalogue);
        std::vector<std::map<QString, QString>> translated;
        {
            ASSERT_EQ(controls::UseCatalogueFrom({CATALOGUE_DIR}, {l.catalogue}, TRANSLATION_DOMAIN), l.catalogue);
            translated = Shown();
            controls::SetTranslation("", std::nullopt);
        }
        ASSERT_EQ(english.size(), translated.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            const QString window = english[i].at("title");
            ASSERT_TRUE(l.titles.count(window)) << window.toStdString();
            EXPECT_EQ(translated[i].at("title").toStdString(), l.titles.at(window).toStdString());
            int changed = 0;
            for (const auto& [widget, text] : english[i]) {
                if (widget == "title" || !HasWords(text)) continue;  // the title is checked above
                const QString& other = translated[i].at(widget);
                EXPECT_FALSE(other.isEmpty()) << widget.toStdString();
                if (!l.kept.count(text)) {
                    EXPECT_NE(other.toStdString(), text.toStdString()) << window.toStdString() << ", " << widget.toStdString();
                }
                changed += other != text;
            }
            // Each window that has words in its widgets shows some of them translated.
            if (std::count_if(english[i].begin(), english[i].end(), [](const auto& t) { return HasWords(t.second); }) > 1) {
                EXPECT_GT(changed, 0) << window.toStdString();
            }
        }
    }
}

// In Chinese every label's text is drawn in the fonts it names and the build's CJK face, not a
// face of the system's, and the Chinese glyphs stand within the line above its baseline: the
// system's CJK face lowered the line and its glyphs went under the field below.
TEST(TranslatedWindows, ChineseLabelsAreDrawnWholeInTheBuildsFace) {
    ASSERT_EQ(controls::UseCatalogueFrom({CATALOGUE_DIR}, {"zh_CN"}, TRANSLATION_DOMAIN), "zh_CN");
    controls::qt::UseFacesOfLanguage({CATALOGUE_DIR "/../fonts"});
    {
        const ProgramWindows program(StartUp);
        for (const auto& form : program.application.Forms()) form->Show();
        int chinese = 0;
        for (const auto& window : program.windows)
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                const QString text = label->text();
                if (text.isEmpty() || !text.contains(QRegularExpression("\\p{Han}"))) continue;
                ++chinese;
                QTextLayout layout(text, label->font());
                layout.beginLayout();
                QTextLine line = layout.createLine();
                line.setLineWidth(1e6);
                layout.endLayout();
                for (const QGlyphRun& run : layout.glyphRuns()) {
                    const QRawFont font = run.rawFont();
                    const QString family = font.familyName();
                    EXPECT_TRUE(family == "Subnet Sans SC" || family == label->font().family())
                        << text.toStdString() << " in " << family.toStdString();
                    if (family != "Subnet Sans SC") continue;
                    // The line is the Latin face's, and the Chinese glyphs stand on its baseline
                    // (give or take the pixel the rasteriser rounds their ink to).
                    EXPECT_LE(line.ascent(), QFontMetricsF(label->font()).ascent() + 0.01) << text.toStdString();
                    const auto glyphs = run.glyphIndexes();
                    const auto places = run.positions();
                    for (int i = 0; i < glyphs.size(); ++i)
                        EXPECT_LE(font.boundingRect(glyphs[i]).translated(places[i]).bottom(), line.ascent() + 1)
                            << text.toStdString();
                }
            }
        EXPECT_GT(chinese, 0);
    }
    controls::SetTranslation("", std::nullopt);
}

}  // namespace
