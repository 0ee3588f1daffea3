// The libFuzzer target of the slider calculator; it opens no modal form.

#include "FuzzTarget.h"
#include "SliderInvariants.h"
#include "subnetslider/Link.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"

const fuzz::FuzzedProgram fuzz::kFuzzedProgram{
    .startUp = StartUp,
    .closeModal = nullptr,
    .applyLink = [](std::string_view link) { ApplyLink(*Snform, link); },
    .check = [](fuzz::Checker& check) { fuzz::CheckSlider(*Snform, check); },
    .checkEnd = [](fuzz::Checker& check) { fuzz::CheckSliderLink(*Snform, check); },
    .mostNesting = fuzz::kSliderMostNesting,
};
