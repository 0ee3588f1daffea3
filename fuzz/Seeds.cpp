#include "Seeds.h"

#include "SliderActions.h"
#include "SubnetActions.h"

namespace fuzz {

namespace {

using S = SubnetSpin;
using B = SliderBar;

SubnetScript Network(int o1, int o2, int o3, int o4, int bits) {
    SubnetScript s;
    s.Replace(S::IP1, std::to_string(o1)).Replace(S::IP2, std::to_string(o2));
    s.Replace(S::IP3, std::to_string(o3)).Replace(S::IP4, std::to_string(o4));
    s.Replace(S::Bits, std::to_string(bits));
    return s;
}

// A class chosen, subnetting on and so many bits borrowed (the bar starts at 2).
SliderScript Subnetted(int item, int borrowed) {
    SliderScript s;
    s.ClickClass(item).ToggleSubnetted().Drag(B::Borrowed, 2, borrowed);
    return s;
}

}  // namespace

std::vector<Seed> SubnetSeeds() {
    std::vector<SubnetScript> scripts = {
        SubnetScript{},
        // Class C, 2 subnet bits, host 199.0.0.77, and its second subnet listed.
        Network(199, 0, 0, 0, 2).Replace(S::Host4, "77").TurnPage(1).ChooseSubnet(2),
        Network(150, 10, 0, 0, 4).Replace(S::Host3, "37").Replace(S::Host4, "200"),
        Network(10, 0, 0, 0, 22).Replace(S::Host4, "7").TurnPage(1).ChooseSubnet(2).ChooseSubnet(4'194'304),
        Network(10, 0, 0, 0, 2).TurnPage(1).ChooseSubnet(2),
        Network(150, 10, 0, 0, 8).TurnPage(1).ChooseSubnet(2),
        Network(255, 255, 255, 200, 1).TurnPage(1).ChooseSubnet(2),
        Network(199, 0, 0, 5, 2).TurnPage(1).ChooseSubnet(2),
        // Choice 8 of 3 bits, then 2 bits on "Main" and the list again.
        Network(199, 0, 0, 0, 3).TurnPage(1).ChooseSubnet(8).TurnPage(0).Replace(S::Bits, "2").TurnPage(1),
        // Class A with 20 bits, then class C; class C with 6 bits, then class A.
        Network(10, 0, 0, 0, 20).Replace(S::IP1, "199").Replace(S::Bits, "6").Replace(S::IP1, "10"),
        // Typed values out of range, and the focus leaving.
        SubnetScript{}.Replace(S::IP1, "0").LeaveFocus(S::IP1).Replace(S::IP2, "300").Replace(S::IP2, "-5"),
        SubnetScript{}.Replace(S::Host4, "-").LeaveFocus(S::Host4).Replace(S::Host4, "").Replace(S::Bits, "8"),
        SubnetScript{}.Type(S::IP1, 3, '\b').Type(S::IP1, 2, '9').Step(S::IP1, true).Step(S::Host1, true),
        Network(150, 10, 0, 0, 0).Replace(S::Host2, "99").Replace(S::Host3, "99"),
        Network(199, 0, 0, 64, 0).Replace(S::Host4, "10").Step(S::Host3, true),
        // The about box up while input for the main window arrives, which goes nowhere; closed by
        // its OK button, by its close box, and last by the user once the input has run out.
        SubnetScript{}
            .Op(SubnetAction::About)
            .Replace(S::IP1, "10")
            .Op(SubnetAction::Exit)
            .CloseAbout(0)
            .Op(SubnetAction::About)
            .TurnPage(1)
            .CloseAbout(1)
            .TurnPage(1)
            .Op(SubnetAction::About)
            .Op(SubnetAction::Exit),
    };
    std::vector<Seed> seeds;
    for (const auto& s : scripts) seeds.push_back(s.Data());
    return seeds;
}

std::vector<Seed> SliderSeeds() {
    std::vector<SliderScript> scripts = {
        SliderScript{},
        Subnetted(2, 2),
        Subnetted(2, 2).ToggleSubnetted(),
        Subnetted(0, 22),
        Subnetted(1, 8),
        Subnetted(0, 12),
        Subnetted(1, 14),
        Subnetted(1, 4).Drag(B::Third, 0, 10).Drag(B::Fourth, 0, 200),
        Subnetted(0, 8).Drag(B::Second, 0, 1),
        Subnetted(2, 2).Drag(B::Fourth, 0, 255),
        Subnetted(2, 3).Drag(B::Fourth, 0, 77),
        Subnetted(0, 20).ClickClass(2),
        Subnetted(2, 6).ClickClass(0),
        Subnetted(0, 10).ToggleSubnetted().ToggleSubnetted(),
        SliderScript{}.ClickClass(0).Drag(B::First, 1, 10).ClickClass(2).Drag(B::First, 192, 200).ClickClass(0),
        SliderScript{}.Menu(1).Menu(1).Menu(2).CloseWindow(0, 0).CloseWindow(1, 1).Resize(300, 200).Menu(0),
    };
    scripts.back().Op(SliderAction::Paint);
    std::vector<Seed> seeds;
    for (const auto& s : scripts) seeds.push_back(s.Data());
    return seeds;
}

}  // namespace fuzz
