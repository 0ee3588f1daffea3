#pragma once
// The slider calculator's practice mode: a task in words in a strip under the window, set by
// the student with the sliders, the class and "Subnetted", and the strip's Check, Show answer,
// Next and Stop.
//
// The window's own handlers go on showing the working as designed; the mode only reads what
// the window is set to, and sets it as a user would.

#include <string>
#include <utility>
#include <vector>

#include "controls/Control.h"
#include "practice/Level.h"
#include "practice/PracticeLink.h"
#include "practice/Random.h"
#include "practice/SliderTask.h"

class TSnform;

class TSliderPractice {
public:
    explicit TSliderPractice(TSnform& form) : form_(form) {}

    bool Active() const { return active_; }
    const practice::TSliderTask& Task() const { return task_; }
    int Right() const { return right_; }
    int Checked() const { return checked_; }

    // Shows the task in the strip, the window growing by it; a series draws its first task.
    // The sliders stay where they are, so nothing gives the answer away. What the window was
    // comes back at Stop. Where no seed is given, the platform's fresh seed draws the tasks.
    void Start(const practice::TSliderTask& task);
    void Start(const practice::TSeries& series);
    // The File menu's Practice: a fresh series of the easiest level.
    void StartNew();

    // Judges what the window is set to, says what is wrong in the strip, scores, and says the
    // result once.
    void Check();
    // Sets the window to the task's answer, the design's labels then showing the working.
    void ShowAnswer();
    // Another task of the same level.
    void Next();
    // The designed window, as it was before practising.
    void Stop();

    // The task's link, never the answer.
    std::string Link() const;

private:
    void Begin();
    void Set(const practice::TSliderTask& task);
    void ShowScore();
    void ShowVerdict(const std::string& text, bool right);

    TSnform& form_;
    bool active_ = false;
    practice::TSliderTask task_;
    practice::TLevel level_;
    practice::TRandom random_{0};
    // The window before practising: its place and size, its link, and what no link sets.
    controls::TRect bounds_{};
    std::string before_;
    int bitsBefore_ = 0;
    bool subnettedBefore_ = false;
    controls::TWinControl* focusBefore_ = nullptr;
    // Every control's place: the handlers put the portions by the layout of their time.
    std::vector<std::pair<controls::TControl*, controls::TRect>> places_;
    int right_ = 0, checked_ = 0;
};
