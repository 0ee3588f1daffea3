#include "PracticeMode.h"

#include <stdexcept>
#include <utility>

#include "Link.h"
#include "Main.h"
#include "practice/Texts.h"

using namespace controls;
using practice::TSubnetField;

namespace {

// The marks of a checked field, light enough for its text to stay readable; the hint says
// the same in words.
constexpr TColor kRightColor = 0x90EE90;
constexpr TColor kWrongColor = 0xC1B6FF;

// The keyboard a phone offers for an answer: digits for a count, digits and "." for an address
// or binary (which may be written with dots or no separator at all), letters otherwise.
TInputKind KeyboardFor(TSubnetField field) {
    switch (practice::AnswerKindOf(field)) {
    case practice::TAnswerKind::Count: return TInputKind::ikNumber;
    case practice::TAnswerKind::Dotted:
    case practice::TAnswerKind::Binary:
    case practice::TAnswerKind::Portion: return TInputKind::ikDecimal;
    case practice::TAnswerKind::ClassLetter:
    case practice::TAnswerKind::Role: break;
    }
    return TInputKind::ikText;
}

// The subnet choice as it is to come back: its text, or, while a text typed into it is not yet
// the number it holds (practice begun by a link with the choice half typed), that number, which
// leaving the field would have shown.
std::string ChoiceText(const TSpinEdit& choice) {
    return ParseInt32(choice.Text()) == choice.Value() ? choice.Text() : std::to_string(choice.Value());
}

// Runs the calls given on scope exit, also when a handler throws.
template <class F>
struct OnExit {
    F f;
    ~OnExit() { f(); }
};
template <class F>
OnExit(F) -> OnExit<F>;

}  // namespace

TSubnetPractice::TSubnetPractice(TSubnetForm& form) : form_(form) {
    WrapInputs();
    form_.OnActiveControlChange = [this, inner = std::move(form_.OnActiveControlChange)](TObject& sender) {
        if (inner) inner(sender);
        NoteFocus();
    };
    Grid().OnSelectCell = [this, inner = std::move(Grid().OnSelectCell)](TObject& sender) {
        if (inner) inner(sender);
        NoteFocus();
    };
}

TStringGrid& TSubnetPractice::Grid() const { return *form_.SubnetStringGrid; }

int TSubnetPractice::ColumnOf(TSubnetField field) { return field == TSubnetField::RowAddress ? 1 : 3; }

std::vector<TSubnetPractice::TAsked> TSubnetPractice::Asked() const {
    std::vector<TAsked> asked;
    for (const TSubnetField field : exercise_.asked) asked.push_back({field, 0});
    for (const int row : exercise_.rows) {
        asked.push_back({TSubnetField::RowAddress, row});
        asked.push_back({TSubnetField::RowRole, row});
    }
    return asked;
}

bool TSubnetPractice::HasCell(const TAsked& asked) const { return asked.row > 0 && asked.row < Grid().RowCount(); }

// A row the grid lists under its caption of a listed subnet; the list a choice of 0 leaves
// behind lists nothing, as the judge reads it (ShownAnswer).
std::string TSubnetPractice::Expected(const TAsked& asked) const {
    if (asked.row == 0) return results_.at(asked);
    if (!HasCell(asked) || form_.SubnetDetailsTopLabel->Caption() != kDetailsCaption) return "";
    return results_.at(asked);
}

const std::string* TSubnetPractice::ProgramCell(int col, int row) const {
    if (!active_ || (col != 1 && col != 3)) return nullptr;
    const auto kept = results_.find({col == 1 ? TSubnetField::RowAddress : TSubnetField::RowRole, row});
    return kept == results_.end() ? nullptr : &kept->second;
}

std::string TSubnetPractice::Text(const TAsked& asked) const {
    if (asked.row == 0) return EditOf(asked.field).Text();
    if (HasCell(asked)) return Grid().Cells(ColumnOf(asked.field), asked.row);
    const auto kept = answers_.find(asked);
    return kept == answers_.end() ? std::string() : kept->second;
}

// The student's text, or a shown answer; a row the grid does not hold keeps it for when it does.
void TSubnetPractice::Write(const TAsked& asked, const std::string& text) {
    if (asked.row == 0) EditOf(asked.field).SetText(text);
    else if (HasCell(asked)) Grid().SetCells(ColumnOf(asked.field), asked.row, text);
    else answers_[asked] = text;
}

void TSubnetPractice::Mark(const TAsked& asked, std::optional<TColor> color, std::string hint) {
    if (asked.row == 0) {
        TEdit& edit = EditOf(asked.field);
        edit.SetColor(color.value_or(clWindow));
        edit.SetHint(std::move(hint));
    } else if (HasCell(asked)) {
        Grid().SetCellColor(ColumnOf(asked.field), asked.row, color);
        Grid().SetCellHint(ColumnOf(asked.field), asked.row, std::move(hint));
    }
}

void TSubnetPractice::NoteFocus() {
    if (!active_) return;
    const TWinControl* focused = form_.ActiveControl();
    if (const auto* edit = dynamic_cast<const TEdit*>(focused)) {
        if (const auto field = FieldOf(*edit)) lastFocused_ = TAsked{*field, 0};
    } else if (focused == &Grid() && Grid().Row() > 0) {
        for (const TAsked& asked : Asked())
            if (asked.row == Grid().Row() && ColumnOf(asked.field) == Grid().Col()) lastFocused_ = asked;
    }
}

TEdit& TSubnetPractice::EditOf(TSubnetField field) const {
    TSubnetForm& f = form_;
    switch (field) {
        case TSubnetField::Class: return *f.NetworkClassEdit;
        case TSubnetField::BitsAvailable: return *f.SubnetBitsAvailableEdit;
        case TSubnetField::Subnets: return *f.NumberOfSubnetsEdit;
        case TSubnetField::HostsPerSubnet: return *f.NumberOfHostsPerSubnetEdit;
        case TSubnetField::UsableSubnets: return *f.UseableSubnetsEdit;
        case TSubnetField::UsableHosts: return *f.UseableHostsEdit;
        case TSubnetField::MaskBinary: return *f.SubnetMaskInBinaryEdit;
        case TSubnetField::Mask: return *f.SubnetMaskEdit;
        case TSubnetField::HostBinary: return *f.HostIPinBinaryEdit;
        case TSubnetField::NetworkPortion: return *f.HostNetworkPortionInDecimalEdit;
        case TSubnetField::NetworkPortionBinary: return *f.HostNetworkPortionInBinaryEdit;
        case TSubnetField::HostPortion: return *f.HostHostPortionInDecimalEdit;
        case TSubnetField::HostPortionBinary: return *f.HostHostPortionInBinaryEdit;
        case TSubnetField::RowAddress:
        case TSubnetField::RowRole: break;
    }
    throw std::invalid_argument("not a field of the main page");
}

std::optional<TSubnetField> TSubnetPractice::FieldOf(const TEdit& edit) const {
    for (const TSubnetField field : exercise_.asked)
        if (&EditOf(field) == &edit) return field;
    return std::nullopt;
}

void TSubnetPractice::Start(const practice::TSubnetExercise& exercise) {
    if (active_) Close();
    else KeepWindow();
    level_ = practice::LevelOf(practice::ClassOf(exercise), exercise.bits);
    // What Next draws after a shared exercise differs from student to student.
    random_ = practice::TRandom(form_.Application().Platform().FreshSeed());
    right_ = checked_ = 0;
    Set(exercise);
    ShowControls(true);
}

void TSubnetPractice::Start(const practice::TSeries& series) {
    if (active_) Close();
    else KeepWindow();
    level_ = series.level;
    random_ = practice::TRandom(series.seed ? *series.seed : form_.Application().Platform().FreshSeed());
    right_ = checked_ = 0;
    Set(practice::NextSubnetExercise(random_, level_));
    ShowControls(true);
}

void TSubnetPractice::StartNew() { Start(practice::TSeries{}); }

void TSubnetPractice::Set(const practice::TSubnetExercise& exercise) {
    exercise_ = exercise;
    // The inputs are typed as a link types them, the program's handlers writing every result.
    ApplyLink(form_, practice::SubnetProgramLink(exercise_) + "&page=main");
    Open();
}

void TSubnetPractice::Open() {
    results_.clear();
    answers_.clear();
    lastFocused_.reset();
    // The rows asked are of the list for these inputs, as leaving the main page lists it.
    if (!exercise_.rows.empty()) {
        form_.ClearSubnetStringGrid();
        form_.SelectASubnetSpinEditChange(*form_.SelectASubnetSpinEdit);
    }
    for (const TSubnetField field : exercise_.asked) {
        TEdit& edit = EditOf(field);
        results_[{field}] = edit.Text();
        edit.SetReadOnly(false);
        edit.SetInputKind(KeyboardFor(field));
        edit.SetColor(clWindow);
        edit.SetText("");
        edit.SetHint("");
    }
    TStringGrid& grid = Grid();
    for (const TAsked& asked : Asked()) {
        if (asked.row == 0) continue;
        results_[asked] = HasCell(asked) ? grid.Cells(ColumnOf(asked.field), asked.row) : "";
        if (!HasCell(asked)) continue;
        grid.SetCells(ColumnOf(asked.field), asked.row, "");
        grid.SetCellEditable(ColumnOf(asked.field), asked.row, true);
        grid.SetCellInputKind(ColumnOf(asked.field), asked.row, KeyboardFor(asked.field));
    }
    active_ = true;
}

// The asked fields and cells as designed again, showing the program's results.
void TSubnetPractice::Close() {
    active_ = false;
    for (const TSubnetField field : exercise_.asked) {
        TEdit& edit = EditOf(field);
        edit.SetText(results_[{field}]);
        edit.SetReadOnly(true);
        edit.SetInputKind(TInputKind::ikText);
        edit.SetColor(clSilver);
        edit.SetHint("");
    }
    TStringGrid& grid = Grid();
    for (const TAsked& asked : Asked()) {
        if (!HasCell(asked)) continue;
        const int col = ColumnOf(asked.field);
        grid.SetCells(col, asked.row, results_[asked]);
        grid.SetCellEditable(col, asked.row, false);
        grid.SetCellInputKind(col, asked.row, TInputKind::ikText);
        grid.SetCellColor(col, asked.row, std::nullopt);
        grid.SetCellHint(col, asked.row, "");
    }
    results_.clear();
    answers_.clear();
    lastFocused_.reset();
}

void TSubnetPractice::Stop() {
    if (!active_) return;
    Close();
    ShowControls(false);
    right_ = checked_ = 0;
    ApplyLink(form_, before_);
    RestoreDetails(details_);
    form_.ScoreLabel->SetCaption("");
}

void TSubnetPractice::KeepWindow() {
    before_ = LinkOf(form_);
    details_ = KeepDetails();
    entryShown_ = form_.PracticeButton->Visible();
}

TSubnetPractice::TDetails TSubnetPractice::KeepDetails() const {
    const TStringGrid& grid = *form_.SubnetStringGrid;
    TDetails d{.caption = form_.SubnetDetailsTopLabel->Caption(),
               .choice = ChoiceText(*form_.SelectASubnetSpinEdit),
               .cols = grid.ColCount(),
               .rows = grid.RowCount()};
    for (int col = 0; col < d.cols; ++col) d.widths.push_back(grid.ColWidths(col));
    for (int row = 0; row < d.rows; ++row)
        for (int col = 0; col < d.cols; ++col) d.cells.push_back(grid.Cells(col, row));
    return d;
}

void TSubnetPractice::RestoreDetails(const TDetails& d) {
    TStringGrid& grid = *form_.SubnetStringGrid;
    grid.SetColCount(d.cols);
    grid.SetRowCount(d.rows);
    for (int col = 0; col < d.cols; ++col) grid.SetColWidths(col, d.widths[static_cast<std::size_t>(col)]);
    std::size_t at = 0;
    for (int row = 0; row < d.rows; ++row)
        for (int col = 0; col < d.cols; ++col) grid.SetCells(col, row, d.cells[at++]);
    form_.SubnetDetailsTopLabel->SetCaption(d.caption);
    // The choice as it was, without the handler that would list its subnet.
    TSpinEdit& choice = *form_.SelectASubnetSpinEdit;
    auto handler = std::move(choice.OnChange);
    choice.OnChange = nullptr;
    choice.SetText(d.choice);
    choice.OnChange = std::move(handler);
}

void TSubnetPractice::Next() {
    if (!active_) return;
    Close();
    Set(practice::NextSubnetExercise(random_, level_));
}

void TSubnetPractice::Check() {
    if (!active_) return;
    Grid().FinishEditing();
    int right = 0;
    const std::vector<TAsked> asked = Asked();
    for (const TAsked& a : asked) {
        const std::string text = Text(a);
        const bool isRight = practice::SameAnswer(a.field, Expected(a), text);
        right += isRight ? 1 : 0;
        Mark(a, isRight ? kRightColor : kWrongColor,
             std::string(practice::texts::Translated(isRight        ? practice::texts::kRight
                                                     : text.empty() ? practice::texts::kWrongEmpty
                                                                    : practice::texts::kWrong)));
    }
    const int count = static_cast<int>(asked.size());
    right_ += right;
    checked_ += count;
    ShowScore();
    form_.Application().Platform().Announce(practice::texts::Filled(practice::texts::kChecked, {{"right", std::to_string(right)}, {"asked", std::to_string(count)}}));
}

// Decided from the focus as the model moved it, never from where it is now: a click on the
// button, or Tab to it, has just taken it from the field the student meant.
void TSubnetPractice::ShowAnswer() {
    if (!active_) return;
    Grid().FinishEditing();
    if (lastFocused_ && Text(*lastFocused_) != Expected(*lastFocused_)) return Show(*lastFocused_);
    for (const TAsked& asked : Asked()) Show(asked);
}

void TSubnetPractice::Show(const TAsked& asked) {
    Write(asked, Expected(asked));
    Mark(asked, std::nullopt, "");
}

std::string TSubnetPractice::Link() const { return practice::SubnetExerciseLink(exercise_); }

void TSubnetPractice::ShowControls(bool practising) {
    TSubnetForm& f = form_;
    ShowScore();
    for (TControl* control : {static_cast<TControl*>(f.CheckButton), static_cast<TControl*>(f.ShowAnswerButton),
                              static_cast<TControl*>(f.NextButton), static_cast<TControl*>(f.StopButton),
                              static_cast<TControl*>(f.ScoreLabel)})
        control->SetVisible(practising);
    f.PracticeButton->SetVisible(!practising && entryShown_);
}

void TSubnetPractice::ShowScore() {
    form_.ScoreLabel->SetCaption(practice::texts::Filled(practice::texts::kScore, {{"right", std::to_string(right_)}, {"checked", std::to_string(checked_)}}));
}

void TSubnetPractice::WrapInputs() {
    TSubnetForm& f = form_;
    for (TSpinEdit* spin : {f.IPSpinEdit1, f.IPSpinEdit2, f.IPSpinEdit3, f.IPSpinEdit4, f.SubnetBitsSpinEdit,
                            f.HostSpinEdit1, f.HostSpinEdit2, f.HostSpinEdit3, f.HostSpinEdit4,
                            f.SelectASubnetSpinEdit}) {
        spin->OnChange = [this, inner = std::move(spin->OnChange)](TObject& sender) {
            BeforeInput();
            OnExit after{[this] { AfterInput(); }};
            if (inner) inner(sender);
        };
    }
    f.TabbedNotebook1->OnChange = [this, inner = std::move(f.TabbedNotebook1->OnChange)](
                                      TObject& sender, int tab, bool& allow) {
        BeforeInput();
        OnExit after{[this] { AfterInput(); }};
        if (inner) inner(sender, tab, allow);
    };
}

// The handlers read results as well as write them (the mask, the counts): they find the
// program's own, and the student's answers are back once the outermost handler is done. A row
// the handlers list anew is opened again with the student's text; one they no longer list
// keeps it aside.
void TSubnetPractice::BeforeInput() {
    if (inputDepth_++ > 0 || !active_) return;
    for (const TAsked& asked : Asked()) {
        if (asked.row > 0 && !HasCell(asked)) continue;
        answers_[asked] = Text(asked);
        if (asked.row == 0) EditOf(asked.field).SetText(results_[asked]);
        else Grid().SetCells(ColumnOf(asked.field), asked.row, results_[asked]);
    }
}

void TSubnetPractice::AfterInput() {
    if (--inputDepth_ > 0 || !active_) return;
    TStringGrid& grid = Grid();
    for (const TAsked& asked : Asked()) {
        if (asked.row == 0) {
            TEdit& edit = EditOf(asked.field);
            results_[asked] = edit.Text();
            edit.SetText(answers_[asked]);
        } else if (HasCell(asked)) {
            const int col = ColumnOf(asked.field);
            results_[asked] = grid.Cells(col, asked.row);
            grid.SetCells(col, asked.row, answers_[asked]);
            grid.SetCellEditable(col, asked.row, true);
        } else {
            results_[asked] = "";
        }
    }
}
