/*
 * Builds a two-form program from the model and drives its real widgets for the tests. The form
 * constructors set up the controls and attach the handlers; the fixture's constructor then creates
 * both forms, joins them, builds their windows and waits until the main one is active. After that
 * the helpers find a widget by its control's name and send it keys or clicks, and Octet's handler
 * records what reached the model.
 */
#include "TestBed.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QStyleOptionSpinBox>
#include <QTest>

namespace testbed {

DialogForm::DialogForm(TApplication& application) : TForm("Dialog", application) {
    SetCaption("A Dialog");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(200, 100);
    OKButton.SetBounds(60, 60, 77, 27);
    OKButton.SetKind(TBitBtnKind::bkOK);
    OKButton.OnClick = [this](TObject&) { Close(); };
    SetActiveControl(&OKButton);
}

MainForm::MainForm(TApplication& application) : TForm("Main", application) {
    SetCaption("Binding Test");
    SetColor(clAqua);
    SetFont({"MS Sans Serif", -13, false, clWindowText});
    // Gives the position only; the size follows from SetClientSize, so that call has to come
    // second.
    SetBounds(20, 20, 0, 0);
    SetClientSize(400, 300);

    Top.SetAlign(TAlign::alTop);
    Top.SetHeight(48);
    Top.SetColor(clYellow);
    Top.SetBevel(TBevelCut::bvRaised, TBevelCut::bvRaised, 3);
    DialogButton.SetBounds(8, 8, 81, 30);
    DialogButton.SetCaption("Dialog");
    Dot.SetBounds(100, 4, 11, 37);
    Dot.SetCaption(".");
    Dot.SetFont({"MS Sans Serif", -32, true, clWindowText});
    Dot.SetTransparent(false);
    Dot.SetColor(clRed);
    Plain.SetBounds(130, 16, 120, 16);
    Plain.SetCaption("On the panel");

    Book.SetAlign(TAlign::alClient);
    Book.SetFont({"MS Sans Serif", -11, false, clBtnText});
    Octet.SetBounds(8, 8, 57, 30);
    Octet.SetFont({"MS Sans Serif", -16, false, clWindowText});
    Octet.SetColor(clWindow);
    Octet.SetMinValue(1);
    Octet.SetMaxValue(255);
    // Set before OnChange is attached below, so `octetTexts` starts empty.
    Octet.SetText("1");
    Other.SetBounds(80, 8, 57, 30);
    Other.SetColor(clWindow);
    Other.SetMaxValue(255);
    Other.SetText("1");
    Output.SetBounds(8, 50, 200, 24);
    Output.SetReadOnly(true);
    Output.SetColor(clSilver);
    Output.SetFont({"Courier New", -13, false, clWindowText});
    Output.SetText("11000111 00000000");
    Grid.SetAlign(TAlign::alClient);
    Grid.SetColor(clWindow);
    Grid.SetFixedCols(0);

    // As a program repairs its octets: a value above the range becomes MaxValue at once.
    Octet.OnChange = [this](TObject&) {
        // Recorded before the throw and before the repair, so the list holds each text as the
        // handler found it: typing 300 leaves "300" and then, from the run that SetValue causes,
        // "255".
        octetTexts.push_back(Octet.Text());
        if (!throwOn.empty() && Octet.Text() == throwOn) throw std::runtime_error("unlucky " + throwOn);
        if (Octet.Value() > Octet.MaxValue()) Octet.SetValue(Octet.MaxValue());
    };
    DialogButton.OnClick = [this](TObject&) {
        // `dialog` is null until the fixture has created both forms and joined them; until then
        // the button does nothing.
        if (dialog) dialog->ShowModal();
    };
}

// Both forms must exist before BuildWindows, and their order counts: MainWindow() is windows[0]
// and DialogWindow() windows[1]. The window has to be active before a test can rely on keyboard
// focus.
TestBed::TestBed() {
    application.CreateForm(form);
    application.CreateForm(dialog);
    form->dialog = dialog;
    windows = qt::BuildWindows(application);
    form->Show();
    QWidget& window = MainWindow();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The first key replaces the selection, so typing "300" over "1" passes through "3", "30" and
// "300", never "13". An empty text would leave the old one selected but unchanged.
void TestBed::TypeInto(const std::string& spinName, const QString& text) {
    auto& spin = Widget<QAbstractSpinBox>(spinName);
    QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&spin, text);
}

void TestBed::ClickSpinButton(const std::string& spinName, bool up) {
    auto& spin = Widget<QAbstractSpinBox>(spinName);
    QStyleOptionSpinBox option;
    option.initFrom(&spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    // Marks both steps as possible whatever the value is, so that the button is located the same
    // way at a limit, where a test clicks it to see that nothing happens.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = true;
    const QRect button = spin.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &spin);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, button.center());
}

}  // namespace testbed
