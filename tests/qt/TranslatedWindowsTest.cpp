// The program's windows in German as Qt shows them: each window's title and the words of its
// widgets differ from the English run, and none is left empty where English has words. Built
// once for each program, with that program's start-up.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <map>
#include <set>

#include "controls/Translation.h"
#include "tests/qt/ProgramWindows.h"

void StartUp(controls::TApplication& application);

namespace {

// Each window's title and the texts of its widgets with words in them, by widget, once every
// window has been shown (which writes what start-up leaves to the showing).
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
        std::erase_if(texts, [](const auto& t) { return t.second.count(QRegularExpression("[A-Za-z]")) < 2; });
        windows.push_back(std::move(texts));
    }
    return windows;
}

TEST(TranslatedWindows, EveryWindowShowsGermanInItsWidgets) {
    const auto english = Shown();
    std::vector<std::map<QString, QString>> german;
    {
        ASSERT_EQ(controls::UseCatalogueFrom({CATALOGUE_DIR}, {"de"}, TRANSLATION_DOMAIN), "de");
        german = Shown();
        controls::SetTranslation("", std::nullopt);
    }
    // What German writes as English does.
    const std::set<QString> kept = {"OK", "Host", "Details", "Version 1.0.5"};
    ASSERT_EQ(english.size(), german.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        const QString window = english[i].at("title");
        EXPECT_NE(german[i].at("title").toStdString(), window.toStdString()) << "the title";
        int translated = 0;
        for (const auto& [widget, text] : english[i]) {
            if (widget == "title") continue;  // a window's title is checked above
            const QString& other = german[i].at(widget);
            EXPECT_FALSE(other.isEmpty()) << widget.toStdString();
            if (!kept.count(text)) {
                EXPECT_NE(other.toStdString(), text.toStdString()) << window.toStdString() << ", " << widget.toStdString();
            }
            translated += other != text;
        }
        // Each window that has words in its widgets shows some of them translated.
        if (english[i].size() > 1) {
            EXPECT_GT(translated, 0) << window.toStdString();
        }
    }
}

}  // namespace
