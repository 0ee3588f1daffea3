#include "PracticeMode.h"

#include <utility>
#include <vector>

#include "Link.h"
#include "Practice.h"
#include "Unit1.h"
#include "practice/Texts.h"

using namespace controls;

namespace {

// The verdict's mark beside its words, light enough for them to stay readable.
constexpr TColor kRightColor = 0x90EE90;
constexpr TColor kWrongColor = 0xC1B6FF;

void CollectPlaces(TWinControl& parent, std::vector<std::pair<TControl*, TRect>>& places) {
    for (const auto& child : parent.Controls()) {
        places.emplace_back(child.get(), child->BoundsRect());
        if (auto* inner = dynamic_cast<TWinControl*>(child.get())) CollectPlaces(*inner, places);
    }
}

bool IsSubnetted(const TSnform& f) { return f.Subnetted->State() == TCheckBoxState::cbChecked; }

}  // namespace

void TSliderPractice::Start(const practice::TSliderTask& task) {
    Begin();
    // Next draws from the task's level: its class's, and its bits' (a class task has none).
    const bool byOctet = task.kind == practice::TSliderTaskKind::Class;
    level_ = practice::LevelOf(practice::ClassOfFirstOctet(byOctet ? task.firstOctet : task.network[0]),
                               byOctet ? std::nullopt : std::optional(task.bits));
    // What Next draws after a shared task differs from student to student.
    random_ = practice::TRandom(form_.Application().Platform().FreshSeed());
    Set(task);
}

void TSliderPractice::Start(const practice::TSeries& series) {
    Begin();
    level_ = series.level;
    random_ = practice::TRandom(series.seed ? *series.seed : form_.Application().Platform().FreshSeed());
    Set(practice::NextSliderTask(random_, level_));
}

void TSliderPractice::StartNew() { Start(practice::TSeries{}); }

// A start while practising begins a new session, and Stop still gives back the window as it
// was before the first.
void TSliderPractice::Begin() {
    TSnform& f = form_;
    right_ = checked_ = 0;
    if (active_) return;
    bounds_ = f.BoundsRect();
    before_ = LinkOf(f);
    bitsBefore_ = f.BorrowedBits->Position();
    subnettedBefore_ = IsSubnetted(f);
    focusBefore_ = f.ActiveControl();
    places_.clear();
    CollectPlaces(f, places_);
    active_ = true;
    // The strip under the window, which keeps its width.
    TPanel& strip = *f.PracticePanel;
    strip.SetBounds(0, f.ClientHeight(), f.ClientWidth(), strip.Height());
    strip.SetVisible(true);
    f.SetClientSize(f.ClientWidth(), f.ClientHeight() + strip.Height());
}

void TSliderPractice::Set(const practice::TSliderTask& task) {
    task_ = task;
    form_.TaskLabel->SetCaption(practice::TaskSentence(task_));
    ShowVerdict("", false);
    ShowScore();
}

void TSliderPractice::Check() {
    if (!active_) return;
    const auto verdicts = practice::JudgeSlider(task_, SliderStateOf(form_));
    std::string text;
    for (const auto verdict : verdicts) text += (text.empty() ? "" : " ") + std::string(practice::VerdictText(verdict));
    const bool right = verdicts.empty();
    if (right) text = practice::texts::Translated(practice::texts::kSliderRight);
    ++checked_;
    right_ += right ? 1 : 0;
    ShowVerdict(text, right);
    ShowScore();
    form_.Application().Platform().Announce(text);
}

void TSliderPractice::ShowAnswer() {
    if (!active_) return;
    ApplyLink(form_, practice::SliderProgramLink(practice::AnswerOf(task_)));
    ShowVerdict("", false);
}

void TSliderPractice::Next() {
    if (!active_) return;
    Set(practice::NextSliderTask(random_, level_));
}

void TSliderPractice::Stop() {
    if (!active_) return;
    TSnform& f = form_;
    active_ = false;
    right_ = checked_ = 0;
    // The sliders back as a user moves them: the bits while subnetted, the only time their bar
    // takes a move, and then "Subnetted" as it was.
    ApplyLink(f, before_);
    if (!subnettedBefore_ && f.BorrowedBits->Position() != bitsBefore_) {
        TApplication& app = f.Application();
        app.Dispatch([&] { f.Subnetted->Click(); });
        app.Dispatch([&] { f.BorrowedBits->Track(bitsBefore_); });
        app.Dispatch([&] { f.Subnetted->Click(); });
    }
    // The focus leaves the strip before it hides, for where it was, which takes it again now
    // that the window is as it was.
    if (focusBefore_ && f.ActiveControl() && f.ActiveControl()->Parent() == f.PracticePanel)
        f.FocusControl(*focusBefore_, TFocusReason::frOther);
    f.PracticePanel->SetVisible(false);
    f.TaskLabel->SetCaption("");
    ShowVerdict("", false);
    f.ScoreLabel->SetCaption("");
    f.SetBounds(bounds_.Left, bounds_.Top, bounds_.Width, bounds_.Height);
    for (const auto& [control, place] : places_) control->SetBounds(place.Left, place.Top, place.Width, place.Height);
}

std::string TSliderPractice::Link() const { return practice::SliderTaskLink(task_); }

void TSliderPractice::ShowScore() {
    form_.ScoreLabel->SetCaption(practice::texts::Filled(
        practice::texts::kScore, {{"right", std::to_string(right_)}, {"checked", std::to_string(checked_)}}));
}

void TSliderPractice::ShowVerdict(const std::string& text, bool right) {
    TLabel& label = *form_.VerdictLabel;
    label.SetCaption(text);
    label.SetColor(text.empty() ? form_.PracticePanel->Color() : right ? kRightColor : kWrongColor);
}
