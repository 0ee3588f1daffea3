/*
 * Copies the window's settings into a plain value for judging; the bits are read even when the box
 * is not checked.
 */
#include "Practice.h"

#include "Unit1.h"

practice::TSliderState SliderStateOf(const TSnform& f) {
    return {.octets = {f.FirstOctet->Position(), f.SecondOctet->Position(), f.thirdoctet->Position(),
                       f.FourthOctet->Position()},
            .classItem = f.ClassSelect->ItemIndex(),
            .subnetted = f.Subnetted->State() == controls::TCheckBoxState::cbChecked,
            .bits = f.BorrowedBits->Position()};
}
