#pragma once
// What the window is set to, as a task's check reads it.

#include "practice/SliderTask.h"

class TSnform;

practice::TSliderState SliderStateOf(const TSnform& form);
