#pragma once
// The tabbed calculator's practice mode: an exercise set in the inputs, the asked results
// empty and open to typing, and the bar's Check, Show answer, Next and Stop.
//
// The program's handlers go on writing every result as designed while the student explores;
// the mode keeps each asked field's own result aside and the student's text in the field, so
// an answer is judged against the inputs as they are and is never overwritten. The asked rows
// of "Subnet Details" are asked the same way, in their address and role cells, opened to
// typing in the grid.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/PracticeLink.h"
#include "practice/Random.h"
#include "controls/Color.h"
#include "practice/SubnetExercise.h"

class TSubnetForm;
namespace controls {
class TEdit;
class TStringGrid;
}

class TSubnetPractice {
public:
    explicit TSubnetPractice(TSubnetForm& form);

    bool Active() const { return active_; }
    const practice::TSubnetExercise& Exercise() const { return exercise_; }
    int Right() const { return right_; }
    int Checked() const { return checked_; }

    // Sets the exercise in the inputs, as a user would, and opens its asked fields; a series
    // draws its first exercise. What the window showed before comes back at Stop. Where no seed
    // is given (a series without one, the exercises Next draws after a single exercise) the
    // platform's fresh seed makes them another each session.
    void Start(const practice::TSubnetExercise& exercise);
    void Start(const practice::TSeries& series);
    // The Practice button: a fresh series of the easiest level.
    void StartNew();

    // An asked result: a field of the main page (row 0), or a listed row's address or role.
    struct TAsked {
        practice::TSubnetField field{};
        int row = 0;
        auto operator<=>(const TAsked&) const = default;
    };
    // Every asked result, the main page's fields first, then each row's address and role.
    std::vector<TAsked> Asked() const;

    // Marks each asked field right or wrong, adds to the score and says the result once.
    void Check();
    // Fills the asked field or cell that last had the focus since the exercise was set (the
    // bar's buttons, which a click or Tab reaches, take the focus from it without counting),
    // unless it shows its answer already; then, or when none has had the focus, every one.
    void ShowAnswer();
    // A new exercise of the same level.
    void Next();
    // The designed window, as it was before practising.
    void Stop();

    // The exercise's link, never the student's answers.
    std::string Link() const;

    // The field the window shows for an asked result, and back.
    controls::TEdit& EditOf(practice::TSubnetField field) const;
    std::optional<practice::TSubnetField> FieldOf(const controls::TEdit& edit) const;
    // The program's own result for an asked field, for the inputs as they are.
    const std::string& Result(practice::TSubnetField field) const { return results_.at({field}); }
    // What the student is judged against: the result, or none for a row the grid does not list.
    std::string Expected(const TAsked& asked) const;
    // The student's text of an asked result, in its field or cell.
    std::string Text(const TAsked& asked) const;
    // The program's own text of a grid cell that is asked, kept aside while the cell holds the
    // student's; none for a cell not asked, or when not practising.
    const std::string* ProgramCell(int col, int row) const;
    // The grid's column of a row's address or role.
    static int ColumnOf(practice::TSubnetField field);

private:
    void Set(const practice::TSubnetExercise& exercise);
    void Open();
    void Close();
    void KeepWindow();
    void ShowControls(bool practising);
    void ShowScore();
    void Show(const TAsked& asked);
    void Mark(const TAsked& asked, std::optional<controls::TColor> color, std::string hint);
    void Write(const TAsked& asked, const std::string& text);
    bool HasCell(const TAsked& asked) const;
    controls::TStringGrid& Grid() const;
    // The asked field or cell the focus is on now, if any, remembered for Show answer.
    void NoteFocus();
    // Around the program's handlers of the inputs: the outermost one keeps the student's
    // answers in their fields and the program's results aside.
    void WrapInputs();
    void BeforeInput();
    void AfterInput();

    // What "Subnet Details" showed before practising, which no link can type back: the list
    // of the last turn to the page and the subnet choice of 0 that start-up leaves.
    struct TDetails {
        std::string caption, choice;
        int cols = 0, rows = 0;
        std::vector<int> widths;
        std::vector<std::string> cells;
    };
    TDetails KeepDetails() const;
    void RestoreDetails(const TDetails& details);

    TSubnetForm& form_;
    bool active_ = false;
    TDetails details_;
    bool entryShown_ = false;  // the Practice button, as it was before practising
    practice::TSubnetExercise exercise_;
    practice::TLevel level_;
    practice::TRandom random_{0};
    std::string before_;  // the window's link before practising
    std::map<TAsked, std::string> results_;  // a row's as its cell shows it, listed or not
    std::map<TAsked, std::string> answers_;
    std::optional<TAsked> lastFocused_;
    int inputDepth_ = 0;
    int right_ = 0, checked_ = 0;
};
