#pragma once
// Every text an application's windows hold for the user, by where it stands, and the check that
// a translated run shows each one translated: the same program run in English and in another
// language, in the same states, must differ wherever a text has words, except the texts the
// language knowingly writes as English does.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "controls/Application.h"
#include "controls/Edit.h"
#include "controls/Form.h"
#include "controls/Menu.h"
#include "controls/RadioGroup.h"
#include "controls/StringGrid.h"
#include "controls/Translation.h"

namespace shown {

using Texts = std::map<std::string, std::string>;

inline void AddMenu(Texts& texts, const std::string& where, const controls::TMenuItem& item) {
    for (const auto& child : item.Items()) {
        texts[where + "/" + child->Name()] = child->Caption();
        AddMenu(texts, where + "/" + child->Name(), *child);
    }
}

inline void AddControl(Texts& texts, const std::string& where, const controls::TControl& c) {
    const std::string at = where + "/" + c.Name();
    texts[at + ".caption"] = c.Caption();
    texts[at + ".hint"] = c.Hint();
    texts[at + ".name"] = c.AccessibleName();
    if (const auto* edit = dynamic_cast<const controls::TEdit*>(&c)) texts[at + ".text"] = edit->Text();
    if (const auto* group = dynamic_cast<const controls::TRadioGroup*>(&c))
        for (int i = 0; i < group->Count(); ++i) texts[at + ".item" + std::to_string(i)] = group->Items()[static_cast<std::size_t>(i)];
    if (const auto* grid = dynamic_cast<const controls::TStringGrid*>(&c))
        for (int col = 0; col < grid->ColCount(); ++col)
            for (int row = 0; row < grid->RowCount(); ++row)
                texts[at + ".cell" + std::to_string(col) + "," + std::to_string(row)] = grid->Cells(col, row);
    if (const auto* parent = dynamic_cast<const controls::TWinControl*>(&c))
        for (const auto& child : parent->Controls()) AddControl(texts, at, *child);
}

inline Texts Of(const controls::TApplication& application) {
    Texts texts;
    texts["title"] = application.Title();
    for (const auto& form : application.Forms()) {
        AddControl(texts, "", *form);
        if (form->Menu()) AddMenu(texts, form->Name() + "/menu", form->Menu()->Items());
    }
    return texts;
}

inline bool HasWords(const std::string& text) {
    int letters = 0;
    for (const char c : text) letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
    return letters > 1;  // a class's letter alone is a figure
}

// Each text with words that reads the same in both runs, unless the translation keeps it.
inline void ExpectTranslated(const Texts& english, const Texts& translated, const std::set<std::string>& keptAsIs) {
    ASSERT_EQ(english.size(), translated.size()) << "the runs hold the same controls";
    int compared = 0;
    for (const auto& [where, text] : english) {
        if (!HasWords(text)) continue;
        ++compared;
        const std::string& other = translated.at(where);
        EXPECT_FALSE(other.empty()) << where << ": " << text;
        if (!keptAsIs.count(text)) {
            EXPECT_NE(other, text) << where << " is not translated";
        }
    }
    EXPECT_GT(compared, 0);
}

// One of the build's catalogues, as the desktop finds it from a locale ("fr_FR.UTF-8"); the
// design's English afterwards.
class LanguageRun {
public:
    LanguageRun(const std::string& locale, const std::string& expected) {
        EXPECT_EQ(controls::UseCatalogueFrom({CATALOGUE_DIR}, {locale}, TRANSLATION_DOMAIN), expected) << locale;
    }
    ~LanguageRun() { controls::SetTranslation("", std::nullopt); }
};

}  // namespace shown
