/*
 * Writes the slider calculator's seed corpus by scripting user actions against a program started
 * headless. SliderSeeds starts the program, chains actions on its forms' controls into a list of
 * ModelScripts, and returns the bytes of each script as one seed. The scripts run from plain class
 * and borrowed-bits settings to longer tours of the menus, keyboard, practice mode and links. The
 * program has to be started before any script is written, because the scripts name live controls
 * reached through the form pointers.
 */
#include "Seeds.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"
#include "subnetslider/Unit2.h"
#include "subnetslider/Unit3.h"

namespace fuzz {

namespace {

using controls::TFocusReason;
using controls::TKey;

using Started = StartedProgram<StartUp>;

// Positions counted from 0, so they must follow the order of the menus on the form. The second
// pair counts within the File menu; the Help menu's items are written below as bare 0 and 1.
constexpr int kFileMenu = 0, kHelpMenu = 1;
constexpr int kPracticeItem = 0, kExitItem = 1;

}  // namespace

std::vector<Seed> SliderSeeds() {
    // Comes first because the form pointers used below lead to this program's forms, and stays
    // alive until the scripts have been turned into bytes.
    const Started started;
    TSnform& f = *Snform;
    // Gives a new script at each call, so no entry in the list carries on from another.
    const auto script = [&] { return ModelScript(started.targets); };
    // A class chosen, subnetting on and the borrowed bits' thumb dragged there (the bar starts at 2).
    const auto subnetted = [&](int item, int borrowed) {
        // The order is needed: the class sets how far the borrowed bits' bar goes, and the bar is
        // enabled only while subnetting is on. A drag to 22, for one, fits item 0 alone, as items
        // 1 and 2 stop at 14 and 6.
        ModelScript s = script();
        s.ClickItem(*f.ClassSelect, item).Click(*f.Subnetted).Bar(*f.BorrowedBits, BarAct::Drag, borrowed);
        return s;
    };
    // The short scripts aim at the edges of the arithmetic. (0, 22) and (1, 14) borrow the most
    // their class allows, leaving two host bits and so 4 - 2 = 2 usable hosts. (1, 4) with a third
    // octet of 10 (00001010) gives subnet 0000, which is not usable; (2, 2) with 255 gives subnet
    // 11 and a host of all ones, the broadcast address. Going from (0, 20) to item 2 changes to a
    // class whose limit is 6, below the 20 set. The first octet's 200 likewise lies outside the 1
    // to 126 of the class chosen after it.
    std::vector<ModelScript> scripts = {
        script(),
        subnetted(2, 2),
        subnetted(2, 2).Click(*f.Subnetted),
        subnetted(0, 22),
        subnetted(1, 8),
        subnetted(0, 12),
        subnetted(1, 14),
        subnetted(1, 4).Bar(*f.thirdoctet, BarAct::Drag, 10).Bar(*f.FourthOctet, BarAct::Drag, 200),
        subnetted(0, 8).Bar(*f.SecondOctet, BarAct::Drag, 1),
        subnetted(2, 2).Bar(*f.FourthOctet, BarAct::Drag, 255),
        subnetted(2, 3).Bar(*f.FourthOctet, BarAct::Drag, 77),
        subnetted(0, 20).ClickItem(*f.ClassSelect, 2),
        subnetted(2, 6).ClickItem(*f.ClassSelect, 0),
        subnetted(0, 10).Click(*f.Subnetted).Click(*f.Subnetted),
        script()
            .ClickItem(*f.ClassSelect, 0)
            .Bar(*f.FirstOctet, BarAct::Drag, 10)
            .ClickItem(*f.ClassSelect, 2)
            .Bar(*f.FirstOctet, BarAct::Drag, 200)
            .ClickItem(*f.ClassSelect, 0),
        // Help and about shown and closed again, the window sized too small, then Exit.
        script()
            .Menu(f, MenuAct::ClickItem, kHelpMenu, 0)
            .Menu(f, MenuAct::ClickItem, kHelpMenu, 0)
            .Menu(f, MenuAct::ClickItem, kHelpMenu, 1)
            .Click(*BriefHelp->Button1)
            .Window(*aboutform, WindowAct::Close)
            .Window(f, WindowAct::Viewport, {360, 700})
            .Window(f, WindowAct::Viewport, {1280, 900})
            .Window(f, WindowAct::SizeByUser, {300, 200})
            .Window(f, WindowAct::Desktop, {0, 0, 800, 600})
            .Key(TKey::vkF7, kAlt)
            .Key(TKey::vkDown)
            .Key(TKey::vkEscape)
            .Window(f, WindowAct::MoveByUser, {-500, 700})
            .Window(f, WindowAct::PlacedAt, {5, 5})
            .Window(f, WindowAct::Paint)
            .Menu(f, MenuAct::ClickItem, kFileMenu, kExitItem),
        // The bar's keys and steps, the wheel, the radio group's and the check box's keys.
        script()
            .Focus(*f.FirstOctet, TFocusReason::frTab)
            .Key(TKey::vkRight)
            .Key(TKey::vkNext)
            .Key(TKey::vkEnd)
            .Key(TKey::vkHome)
            .Bar(*f.SecondOctet, BarAct::LineOn)
            .Bar(*f.SecondOctet, BarAct::PageOn)
            .Bar(*f.SecondOctet, BarAct::PageBack)
            .Bar(*f.SecondOctet, BarAct::LineBack)
            .Bar(*f.thirdoctet, BarAct::Track, 99)
            .Bar(*f.thirdoctet, BarAct::Press, 80)
            .Bar(*f.thirdoctet, BarAct::Repeat)
            .Bar(*f.thirdoctet, BarAct::Release)
            .Bar(*f.FourthOctet, BarAct::Touch, 20)
            .Bar(*f.FourthOctet, BarAct::Slide, 50)
            .Bar(*f.FourthOctet, BarAct::Release)
            .Bar(*f.SecondOctet, BarAct::Touch, 60)
            .Bar(*f.SecondOctet, BarAct::SlideAcross, 90)
            .Bar(*f.SecondOctet, BarAct::Cancel)
            .Wheel(*f.FourthOctet, -360)
            .Focus(*f.ClassSelect, TFocusReason::frMouse)
            .Key(TKey::vkDown)
            .Key(TKey::vkUp)
            .Key(TKey::vkTab)
            .Key(TKey::vkSpace, 0, " ")
            .Key(TKey::vkSpace, kRepeat, " ")
            .Key(TKey::vkTab, kShift)
            .Key(TKey::vkLeft),
        // The menu bar by the keyboard and the pointer; the windows turned between by F6, and
        // closed by Escape and Enter.
        script()
            .Key(TKey::vkF10)
            .Key(TKey::vkRight)
            .Key(TKey::vkDown)
            .Key(TKey::vkDown)
            .Key(TKey::vkEnd)
            .Key(TKey::vkHome)
            .Key(TKey::vkReturn)
            .Key(TKey::vkF6)
            .Key(TKey::vkEscape)
            .Menu(f, MenuAct::PressTitle, kFileMenu)
            .Menu(f, MenuAct::PointTitle, kHelpMenu)
            .Menu(f, MenuAct::PointItem, kHelpMenu, 1)
            .Menu(f, MenuAct::PressTitle, kHelpMenu)
            .Menu(f, MenuAct::OpenTitle, kHelpMenu)
            .Key(TKey::vkReturn)
            .Key(TKey::vkF6, kShift)
            .Key(TKey::vkReturn)
            .Menu(f, MenuAct::OpenTitle, kFileMenu)
            .Menu(f, MenuAct::Leave)
            .Key(TKey::vkF10)
            .Menu(f, MenuAct::PressOutside)
            .Key(TKey::vkEscape)
            .Key(TKey::vkEscape),
        // Practice by a link and by the menu: the sliders moved, Check, Show answer, Next, a
        // series' link while practising, the strip's buttons by the keyboard, and Stop.
        script()
            .Link("practice&task=broadcast&net=172.16.0.0&bits=4&subnet=5")
            .ClickItem(*f.ClassSelect, 1)
            .Click(*f.Subnetted)
            .Bar(*f.BorrowedBits, BarAct::Drag, 4)
            .Bar(*f.thirdoctet, BarAct::Drag, 95)
            .Bar(*f.FourthOctet, BarAct::Drag, 254)
            .Click(*f.CheckButton)
            .Click(*f.ShowAnswerButton)
            .Click(*f.CheckButton)
            .Click(*f.NextButton)
            .Link("practice&seed=7&level=abc-large")
            .Focus(*f.CheckButton, TFocusReason::frTab)
            .Key(TKey::vkSpace, 0, " ")
            .Key(TKey::vkTab)
            .Key(TKey::vkReturn)
            .Focus(*f.StopButton, TFocusReason::frTab)
            .Key(TKey::vkSpace, 0, " ")
            .Menu(f, MenuAct::ClickItem, kFileMenu, kPracticeItem)
            .Link("practice&task=class&octet=150")
            .Click(*f.ShowAnswerButton)
            .Click(*f.StopButton),
        // Links, whole and broken, and the window sized by the user.
        script()
            .Link("ip=192.168.1.77&class=24&subnetted=1&bits=3")
            .Link("#class=9&ip=1.2&bits=%41")
            .Window(f, WindowAct::SizeByUser, {1, 1})
            .Window(f, WindowAct::Deactivate)
            .Window(f, WindowAct::Activate),
    };
    // One seed for each script, in the list's order. The seeds hold their own bytes, so they
    // outlast the started program, which is destroyed on return.
    std::vector<Seed> seeds;
    for (const auto& s : scripts) seeds.push_back(s.Data());
    return seeds;
}

}  // namespace fuzz
