#pragma once
// Whether every text of a window is drawn whole: each worded widget's text (a label's, a
// button's, a check box's, a radio item's, a group's title, a tab's, a menu title's) measured
// in the widget's own font against the room the widget gives it and against the window's edges,
// and against every other control it could run into. Texts are measured as Qt lays them out, so
// the faults are the ones a user sees: a word cut at an edge, or a caption running under a field.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

// One fault per line, "window: control "text" ...", none for a window whose texts are whole.
std::vector<std::string> TextLayoutFaults(const QWidget& window);

// The languages of the build's catalogues, as po/LINGUAS lists them, after the design's English.
std::vector<std::string> LanguagesToCheck(const QString& linguasPath);

// A test of one program's windows in the language it is given (its catalogue from the build's
// CATALOGUE_DIR, with the faces made for its letters), gathering each window's faults.
class WholeTextsInLanguage : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override;
    void TearDown() override;
    // The faults of a window as it stands, named by the language and the state it is in.
    void Look(const char* state, const QWidget& window);
    // All of them, one a line.
    std::string Faults() const;

    std::vector<std::string> faults;
};
