#pragma once
// The about window: what the program is for and the terms of its use, and a button that
// closes it.

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/Label.h"

class Taboutform : public controls::TForm {
public:
    explicit Taboutform(controls::TApplication& application);

    void Button1Click(controls::TObject& Sender);

    controls::TLabel *Label1{}, *Label2{}, *Label3{}, *Label4{};
    controls::TButton* Button1{};
};

extern Taboutform* aboutform;
