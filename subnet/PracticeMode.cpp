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

// The level an exercise from a link belongs to, for the exercises Next draws after it: its
// class's, and the range of bits that holds its bits.
practice::TLevel LevelOf(const practice::TSubnetExercise& exercise) {
    const char letter = practice::ClassOf(exercise);
    practice::TLevel level{.classes = letter == 'A'   ? practice::TClasses::All
                                      : letter == 'B' ? practice::TClasses::UpToB
                                                      : practice::TClasses::COnly};
    for (const auto size : {practice::TBitSize::Small, practice::TBitSize::Medium, practice::TBitSize::Large}) {
        const auto range = practice::BitRangeOf(letter, size);
        if (exercise.bits >= range.low && exercise.bits <= range.high) {
            level.bits = size;
            break;
        }
    }
    return level;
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

TSubnetPractice::TSubnetPractice(TSubnetForm& form) : form_(form) { WrapInputs(); }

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
    level_ = LevelOf(exercise);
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
    for (const TSubnetField field : exercise_.asked) {
        TEdit& edit = EditOf(field);
        results_[field] = edit.Text();
        edit.SetReadOnly(false);
        edit.SetColor(clWindow);
        edit.SetText("");
        edit.SetHint("");
    }
    active_ = true;
}

// The asked fields as designed again, showing the program's results.
void TSubnetPractice::Close() {
    active_ = false;
    for (const TSubnetField field : exercise_.asked) {
        TEdit& edit = EditOf(field);
        edit.SetText(results_[field]);
        edit.SetReadOnly(true);
        edit.SetColor(clSilver);
        edit.SetHint("");
    }
    results_.clear();
    answers_.clear();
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
               .choice = form_.SelectASubnetSpinEdit->Text(),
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
    int right = 0;
    for (const TSubnetField field : exercise_.asked) {
        TEdit& edit = EditOf(field);
        const bool isRight = practice::SameAnswer(field, results_[field], edit.Text());
        right += isRight ? 1 : 0;
        edit.SetColor(isRight ? kRightColor : kWrongColor);
        edit.SetHint(std::string(practice::texts::Translated(isRight                ? practice::texts::kRight
                                                             : edit.Text().empty() ? practice::texts::kWrongEmpty
                                                                                   : practice::texts::kWrong)));
    }
    const int asked = static_cast<int>(exercise_.asked.size());
    right_ += right;
    checked_ += asked;
    ShowScore();
    form_.Application().Platform().Announce(practice::texts::Filled(practice::texts::kChecked, {{"right", std::to_string(right)}, {"asked", std::to_string(asked)}}));
}

void TSubnetPractice::ShowAnswer() {
    if (!active_) return;
    const TWinControl* focused = form_.ActiveControl();
    const auto* edit = dynamic_cast<const TEdit*>(focused);
    if (const auto field = edit ? FieldOf(*edit) : std::nullopt) {
        EditOf(*field).SetText(results_[*field]);
        Unmark(EditOf(*field));
        return;
    }
    for (const TSubnetField field : exercise_.asked) {
        EditOf(field).SetText(results_[field]);
        Unmark(EditOf(field));
    }
}

void TSubnetPractice::Unmark(TEdit& edit) {
    edit.SetColor(clWindow);
    edit.SetHint("");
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
// program's own, and the student's answers are back once the outermost handler is done.
void TSubnetPractice::BeforeInput() {
    if (inputDepth_++ > 0 || !active_) return;
    for (const TSubnetField field : exercise_.asked) {
        TEdit& edit = EditOf(field);
        answers_[field] = edit.Text();
        edit.SetText(results_[field]);
    }
}

void TSubnetPractice::AfterInput() {
    if (--inputDepth_ > 0 || !active_) return;
    for (const TSubnetField field : exercise_.asked) {
        TEdit& edit = EditOf(field);
        results_[field] = edit.Text();
        edit.SetText(answers_[field]);
    }
}
