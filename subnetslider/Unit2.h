#pragma once
// The help window: how to use the main window, and a button that closes it.

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/Label.h"

class TBriefHelp : public controls::TForm {
public:
    explicit TBriefHelp(controls::TApplication& application);

    void Button1Click(controls::TObject& Sender);

    controls::TLabel *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{}, *Label8{},
        *Label9{}, *Label10{};
    controls::TButton* Button1{};
};

extern TBriefHelp* BriefHelp;
