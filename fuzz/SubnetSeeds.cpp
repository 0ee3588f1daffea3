#include <string>

#include "Seeds.h"
#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

namespace fuzz {

namespace {

using controls::TDeletion;
using controls::TFocusReason;
using controls::TKey;

using Started = StartedProgram<StartUp>;

}  // namespace

std::vector<Seed> SubnetSeeds() {
    const Started started;
    TSubnetForm& f = *SubnetForm;
    const auto script = [&] { return ModelScript(started.targets); };
    // The network typed octet by octet, and the subnet bits.
    const auto network = [&](int o1, int o2, int o3, int o4, int bits) {
        ModelScript s = script();
        s.Enter(*f.IPSpinEdit1, std::to_string(o1)).Enter(*f.IPSpinEdit2, std::to_string(o2));
        s.Enter(*f.IPSpinEdit3, std::to_string(o3)).Enter(*f.IPSpinEdit4, std::to_string(o4));
        s.Enter(*f.SubnetBitsSpinEdit, std::to_string(bits));
        return s;
    };
    const auto list = [&](ModelScript s, int subnet) {
        s.Tab(*f.TabbedNotebook1, 1).Enter(*f.SelectASubnetSpinEdit, std::to_string(subnet));
        return s;
    };
    std::vector<ModelScript> scripts = {
        script(),
        // Class C, 2 subnet bits, host 199.0.0.77, and its second subnet listed.
        list(network(199, 0, 0, 0, 2).Enter(*f.HostSpinEdit4, "77"), 2),
        network(150, 10, 0, 0, 4).Enter(*f.HostSpinEdit3, "37").Enter(*f.HostSpinEdit4, "200"),
        list(list(network(10, 0, 0, 0, 22).Enter(*f.HostSpinEdit4, "7"), 2), 4'194'304),
        list(network(10, 0, 0, 0, 2), 2),
        list(network(150, 10, 0, 0, 8), 2),
        list(network(255, 255, 255, 200, 1), 2),
        list(network(199, 0, 0, 5, 2), 2),
        // Choice 8 of 3 bits, then 2 bits on "Main" and the list again.
        list(network(199, 0, 0, 0, 3), 8).Tab(*f.TabbedNotebook1, 0).Enter(*f.SubnetBitsSpinEdit, "2").Tab(*f.TabbedNotebook1, 1),
        // Class A with 20 bits, then class C; class C with 6 bits, then class A.
        network(10, 0, 0, 0, 20).Enter(*f.IPSpinEdit1, "199").Enter(*f.SubnetBitsSpinEdit, "6").Enter(*f.IPSpinEdit1, "10"),
        // Typed values out of range, and the focus leaving by Tab and Shift+Tab.
        script().Enter(*f.IPSpinEdit1, "0").Key(TKey::vkTab).Enter(*f.IPSpinEdit2, "300").Enter(*f.IPSpinEdit2, "-5").Key(TKey::vkTab, kShift),
        script().Enter(*f.HostSpinEdit4, "-").Key(TKey::vkTab).Enter(*f.HostSpinEdit4, "").Enter(*f.SubnetBitsSpinEdit, "8"),
        // The caret put by a click, a digit deleted and one typed, the buttons and the arrows.
        script()
            .Select(*f.IPSpinEdit1, 3, 3)
            .Key(TKey::vkBack)
            .Select(*f.IPSpinEdit1, 2, 2)
            .Key(TKey::vkOther, 0, "9")
            .Step(*f.IPSpinEdit1, true)
            .Step(*f.HostSpinEdit1, true)
            .Key(TKey::vkUp)
            .Wheel(*f.HostSpinEdit2, -240),
        network(150, 10, 0, 0, 0).Enter(*f.HostSpinEdit2, "99").Enter(*f.HostSpinEdit3, "99"),
        network(199, 0, 0, 64, 0).Enter(*f.HostSpinEdit4, "10").Step(*f.HostSpinEdit3, true),
        // The about box up while input for the main window arrives, which goes nowhere; closed by
        // its OK button, by its close box, and last by the user once the input has run out.
        script()
            .Click(*f.AboutButton)
            .Enter(*f.IPSpinEdit1, "10")
            .Click(*f.ExitButton)
            .Click(*AboutBox->OKButton)
            .Click(*f.AboutButton)
            .Tab(*f.TabbedNotebook1, 1)
            .Window(*AboutBox, WindowAct::Close)
            .Tab(*f.TabbedNotebook1, 1)
            .Click(*f.AboutButton)
            .Click(*f.ExitButton),
        // The keys of a field: moving, selecting, deleting, the clipboard, and the keys the form
        // and the program take (Enter, Escape, F6, F10), and the about box by Space and Escape.
        script()
            .Focus(*f.IPSpinEdit2, TFocusReason::frMouse)
            .Key(TKey::vkHome)
            .Key(TKey::vkEnd, kShift)
            .Key(TKey::vkC, kCtrl)
            .Key(TKey::vkX, kCtrl)
            .Key(TKey::vkV, kCtrl)
            .Key(TKey::vkV, kCtrl)
            .Key(TKey::vkLeft, kCtrl | kShift)
            .Key(TKey::vkDelete, kShift)
            .Key(TKey::vkInsert, kShift)
            .Key(TKey::vkDelete)
            .Key(TKey::vkReturn)
            .Key(TKey::vkPrior)
            .Key(TKey::vkF6)
            .Key(TKey::vkF10)
            .Focus(*f.AboutButton, TFocusReason::frTab)
            .Key(TKey::vkSpace, 0, " ")
            .Key(TKey::vkEscape)
            .Key(TKey::vkRight),
        // Addresses pasted and dropped, an input method's text, and assistive technology's edit.
        script()
            .Focus(*f.IPSpinEdit1, TFocusReason::frTab)
            .Paste("150.10.3.4/20")
            .Drop(*f.HostSpinEdit1, "150.10.99.1")
            .Focus(*f.HostSpinEdit4, TFocusReason::frTouch)
            .Text("1.")
            .EditText("12", 1)
            .Key(TKey::vkTab),
        // Hostile text: a line break, an overlong "/", a surrogate, a cut sequence, a mark.
        script()
            .Focus(*f.IPSpinEdit3, TFocusReason::frTab)
            .Paste("1\r\n2")
            .Text("\xC0\xAF")
            .Paste("\xED\xA0\x80")
            .EditText("3\xE2\x80\x8F", 9)
            .Text("\xF0\x9F"),
        // Practice by a link and by the button: answers typed, hostile text among them, the inputs
        // changed while practising, Check, Show answer, Next, a link while practising, and Stop.
        script()
            .Link("practice&net=172.16.0.0&bits=4&host=172.16.5.9&subnet=3&ask=mask,counts")
            .Enter(*f.SubnetMaskEdit, "255.255.240.0")
            .Enter(*f.NumberOfSubnetsEdit, "1\r\n6")
            .Enter(*f.SubnetBitsSpinEdit, "6")
            .Click(*f.CheckButton)
            .Focus(*f.UseableHostsEdit, TFocusReason::frMouse)
            .Click(*f.ShowAnswerButton)
            .Click(*f.NextButton)
            .Link("practice&seed=7&level=abc-large")
            .Click(*f.CheckButton)
            .Click(*f.StopButton)
            .Click(*f.PracticeButton)
            .Click(*f.ShowAnswerButton)
            .Click(*f.CheckButton),
        // Practice's rows in the grid: cells pressed and typed, keys that start, finish and give
        // back an edit, a read cell pressed, the subnet listed changed under the answers, Check,
        // Show answer after a press on a cell, and Stop.
        script()
            .Link("practice&net=192.168.1.0&bits=2&host=192.168.1.77&subnet=2&ask=class&rows=1,2,63,64")
            .Tab(*f.TabbedNotebook1, 1)
            .Cell(*f.SubnetStringGrid, 1, 1)
            .Key(TKey::vkOther, 0, "192.168.1.64")
            .Key(TKey::vkReturn)
            .Key(TKey::vkRight)
            .Key(TKey::vkOther, 0, "Host")
            .Key(TKey::vkEscape)
            .Key(TKey::vkDown)
            .Key(TKey::vkF2)
            .Paste("Host\n")
            .Cell(*f.SubnetStringGrid, 2, 5)
            .Key(TKey::vkOther, 0, "9")
            .Cell(*f.SubnetStringGrid, 3, 64)
            .Key(TKey::vkOther, 0, "x")
            .Enter(*f.SelectASubnetSpinEdit, "3")
            .Click(*f.CheckButton)
            .Cell(*f.SubnetStringGrid, 1, 63)
            .Click(*f.ShowAnswerButton)
            .Click(*f.ShowAnswerButton)
            .Click(*f.StopButton),
        // Practice pressed and stopped without the focus moving, as assistive technology presses,
        // while the subnet choice holds a text that is no number.
        list(network(192, 168, 1, 0, 3), 2)
            .Focus(*f.SelectASubnetSpinEdit, TFocusReason::frMouse)
            .Text("19150.")
            .Click(*f.PracticeButton)
            .Click(*f.StopButton),
        // The window sized and moved, turned from and to, painted, and the notebook's keys and wheel;
        // viewports it fits, fits only shifted, and does not fit.
        script()
            .Window(f, WindowAct::Viewport, {1024, 768})
            .Window(f, WindowAct::Viewport, {500, 420})
            .Window(f, WindowAct::Viewport, {320, 640})
            .Window(f, WindowAct::SizeByUser, {10, 10})
            .Window(f, WindowAct::PlacedAt, {-20, 30})
            .Window(f, WindowAct::Desktop, {0, 0, 1024, 768})
            .Window(f, WindowAct::MoveByUser, {2000, -50})
            .Key(TKey::vkF7, kAlt)
            .Key(TKey::vkLeft)
            .Window(f, WindowAct::Press)
            .Window(f, WindowAct::NoDesktop)
            .Window(f, WindowAct::Deactivate)
            .Window(f, WindowAct::Activate)
            .Window(f, WindowAct::Paint)
            .Focus(*f.TabbedNotebook1, TFocusReason::frMouse)
            .Key(TKey::vkRight)
            .Wheel(*f.TabbedNotebook1, 120)
            .Window(f, WindowAct::Close),
        // Links, whole and broken, and one given while the about box is up.
        script()
            .Link("net=150.10.0.0&bits=4&host=150.10.37.200&subnet=3&page=details")
            .Link("#bits=99&net=1.2.3&page=%zz")
            .Click(*f.AboutButton)
            .Link("net=10.0.0.0&bits=2")
            .Click(*AboutBox->OKButton),
        // Presses that put the caret and stretch the selection, the deletions an input event
        // names, and a press into a read-only output's selection.
        script()
            .Press(*f.IPSpinEdit1, 0, 1)
            .Press(*f.IPSpinEdit1, kShift, 3)
            .Delete(TDeletion::dlSelection)
            .Text("12")
            .Delete(TDeletion::dlCharBackward)
            .Press(*f.IPSpinEdit1, 0, 0)
            .Delete(TDeletion::dlWordForward)
            .Text("150")
            .Delete(TDeletion::dlLineBackward)
            .Text("10")
            .Select(*f.NetworkClassEdit, 0, 1)
            .Press(*f.NetworkClassEdit, 0, 1),
        // A window system's UTF-16: a lone surrogate left out, a pair kept whole, and the
        // pointer's places counted in its units across the pair.
        script()
            .Press(*f.IPSpinEdit2, 0, 0)
            .Utf16Text(u"1\xD800" "2")
            .Utf16Text(u"\U0001F600")
            .Select(*f.IPSpinEdit2, 1, 3)
            .Press(*f.IPSpinEdit2, kShift, 4)
            .Key(TKey::vkTab),
        // A link that comes after Exit has ended the program changes nothing.
        script().Click(*f.ExitButton).Link("net=10.0.0.0&bits=2"),
    };
    std::vector<Seed> seeds;
    for (const auto& s : scripts) seeds.push_back(s.Data());
    return seeds;
}

}  // namespace fuzz
