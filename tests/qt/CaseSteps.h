#pragma once
// The words a runner of the window case tables (tests/cases) knows, and what is wrong with a
// step by them: so that a misspelt or stray word fails its case instead of checking nothing.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "controls/Translation.h"

struct CaseWords {
    std::map<QString, QStringList> actions;  // each step word, "expect" among them, and the words that go with it
    QStringList checks;                      // the words under "expect"
    QStringList skipped;                     // words known but not done by this runner
};

// The step's one action word (or "expect"); empty when it has none or more than one.
inline QString StepWord(const QJsonObject& step, const CaseWords& words) {
    QString found;
    for (const QString& key : step.keys()) {
        if (!words.actions.contains(key)) continue;
        if (!found.isEmpty()) return {};
        found = key;
    }
    return found;
}

// What is wrong with the step by these words; empty when it is one action with its own words,
// or one expect with known checks.
inline QStringList StepFaults(const QJsonObject& step, const CaseWords& words) {
    const QString word = StepWord(step, words);
    if (word.isEmpty()) return {"not one action or expect"};
    QStringList faults;
    for (const QString& key : step.keys())
        if (key != word && !words.actions.at(word).contains(key)) faults << "a word " + word + " does not know: " + key;
    if (word != "expect") return faults;
    if (!step["expect"].isObject()) return faults << "expect holds no checks";
    for (const QString& key : step["expect"].toObject().keys())
        if (!words.checks.contains(key)) faults << "a check this runner does not know: " + key;
    return faults;
}

// A case's "language", chosen as the desktop program chooses it at start-up: from an environment
// that asks for it (LANGUAGE and LANG), among the build's catalogues. The design's English for a
// case that names none, and again once the case is done. A language that finds no catalogue
// fails the case rather than letting it check English.
class CaseLanguage {
public:
    explicit CaseLanguage(const QJsonObject& c) {
        const std::string wanted = c["language"].toString().toStdString();
        if (wanted.empty()) return;
        const std::string lang = wanted + ".UTF-8";
        const auto environment = [&](const char* name) -> const char* {
            if (std::string_view(name) == "LANGUAGE") return wanted.c_str();
            if (std::string_view(name) == "LANG") return lang.c_str();
            return nullptr;
        };
        chosen_ = controls::UseCatalogueFrom({CATALOGUE_DIR}, controls::EnvironmentLanguages(environment),
                                             TRANSLATION_DOMAIN);
        if (chosen_ != wanted) ADD_FAILURE() << "no catalogue for the case's language " << wanted;
    }
    ~CaseLanguage() { controls::SetTranslation("", std::nullopt); }
    CaseLanguage(const CaseLanguage&) = delete;
    CaseLanguage& operator=(const CaseLanguage&) = delete;

private:
    std::string chosen_;
};
