#pragma once
// The about box: title, version, two pictures and a few lines on the program; OK closes it.

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Panel.h"

class TAboutBox : public controls::TForm {
public:
    explicit TAboutBox(controls::TApplication& application);

    void FormShow(controls::TObject& Sender);
    void OKButtonClick(controls::TObject& Sender);

    controls::TPanel* Panel1;
    controls::TImage* ProgramIcon;
    controls::TLabel* ProductName;
    controls::TLabel* Version;
    controls::TLabel* Licence;
    controls::TLabel* Purpose;
    controls::TImage* Image1;
    controls::TPanel* Panel2;
    controls::TLabel* ContactLines[5];
    controls::TBitBtn* OKButton;
};

extern TAboutBox* AboutBox;
