// Practice in the slider calculator, played through the model as a student would: the File
// menu or a link starts it, the sliders, the class and "Subnetted" are moved as a user moves
// them, and the strip's Check, Show answer, Next and Stop do what they say.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "controls/HeadlessPlatform.h"
#include "practice/Texts.h"
#include "subnetslider/Link.h"
#include "subnetslider/Practice.h"
#include "subnetslider/PracticeMode.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"

using namespace controls;

namespace {

// Everything a control shows or is, its children's after it.
void Describe(const TControl& c, std::ostringstream& out) {
    out << c.Name() << " visible=" << c.Visible() << " enabled=" << c.Enabled() << " caption=" << c.Caption()
        << " hint=" << c.Hint() << " color=" << c.Color() << " bounds=" << c.Left() << "," << c.Top() << ","
        << c.Width() << "," << c.Height();
    if (const auto* bar = dynamic_cast<const TScrollBar*>(&c))
        out << " range=" << bar->Min() << ".." << bar->Max() << " at=" << bar->Position();
    if (const auto* group = dynamic_cast<const TRadioGroup*>(&c)) out << " item=" << group->ItemIndex();
    if (const auto* box = dynamic_cast<const TCheckBox*>(&c)) out << " state=" << static_cast<int>(box->State());
    out << "\n";
    if (const auto* parent = dynamic_cast<const TWinControl*>(&c))
        for (const auto& child : parent->Controls()) Describe(*child, out);
}

std::string StateOf(const TForm& form) {
    std::ostringstream out;
    Describe(form, out);
    return out.str();
}

// As the window system shows it: painted until a paint moves nothing, the layout then the
// one for its width.
std::string PaintedStateOf(TForm& form) {
    for (std::string last;;) {
        form.Paint();
        std::string now = StateOf(form);
        if (now == last) return now;
        last = std::move(now);
    }
}

// Subnet 5 of 172.16.0.0 with 4 bits: 172.16.80.0 to 172.16.95.255.
constexpr const char* kBroadcast = "practice&task=broadcast&net=172.16.0.0&bits=4&subnet=5";

class SliderPracticeTest : public ::testing::Test {
protected:
    void Start(const std::string& link = "") {
        StartUpWithLink(app, link);
        app.Run();
    }
    TSnform& f() { return *Snform; }
    TSliderPractice& practice() { return *f().Practice; }

    void Press(TButton& button) {
        app.Dispatch([&] { button.Click(); });
    }
    void Choose(TMenuItem& item) {
        app.Dispatch([&] { item.Click(); });
    }
    void Open(const std::string& link) {
        app.Dispatch([&] { ApplyLink(f(), link); });
    }

    HeadlessPlatform platform;
    TApplication app{platform};
};

TEST_F(SliderPracticeTest, TheFileMenuStartsAFreshSeriesInAStripUnderTheDesignedWindow) {
    platform.freshSeed = 99;
    Start();
    const TRect designed = f().BoundsRect();
    const int designedClient = f().ClientHeight();
    EXPECT_FALSE(f().PracticePanel->Visible());
    ASSERT_EQ(f().File1->Items().size(), 2u);
    EXPECT_EQ(f().File1->Items()[0].get(), f().Practice1);
    EXPECT_EQ(f().Practice1->Caption(), "Practice");

    Choose(*f().Practice1);
    ASSERT_TRUE(practice().Active());
    practice::TRandom series(99);
    EXPECT_EQ(practice().Task(), practice::NextSliderTask(series, practice::TLevel{}));
    EXPECT_TRUE(f().PracticePanel->Visible());
    EXPECT_EQ(f().TaskLabel->Caption(), practice::TaskSentence(practice().Task()));
    EXPECT_EQ(f().ScoreLabel->Caption(), "Score: 0/0");
    EXPECT_EQ(f().VerdictLabel->Caption(), "");
    EXPECT_EQ(f().Width(), designed.Width);
    EXPECT_EQ(f().ClientHeight(), designedClient + f().PracticePanel->Height());
    EXPECT_EQ(f().PracticePanel->Top() + f().PracticePanel->Height(), f().ClientHeight());
    EXPECT_EQ(LinkOf(f()), practice::SliderTaskLink(practice().Task()));
    EXPECT_TRUE(platform.announced.empty());
}

TEST_F(SliderPracticeTest, ALinkStartsItsTaskAndLeavesTheSlidersWhereTheyAre) {
    Start(kBroadcast);
    ASSERT_TRUE(practice().Active());
    EXPECT_EQ(f().TaskLabel->Caption(),
              "Class B network 172.16.0.0 with 4 bits borrowed: set the broadcast address of subnet 5");
    EXPECT_EQ(LinkOf(f()), kBroadcast);
    // As start-up leaves them: nothing of the answer is set.
    EXPECT_EQ(SliderStateOf(f()), (practice::TSliderState{.octets = {1, 0, 0, 0}, .classItem = 0, .subnetted = false, .bits = 2}));
    Press(*f().StopButton);
    EXPECT_EQ(LinkOf(f()), "ip=1.0.0.0&class=8&subnetted=0");
}

// The desktop entry's argument and a series' link without a seed: the platform's fresh seed.
TEST_F(SliderPracticeTest, ASeriesWithoutASeedDrawsFromThePlatformsFreshSeed) {
    const struct {
        const char* link;
        practice::TLevel level;
    } series[] = {{"practice", {}}, {"practice&level=bc-medium", {practice::TClasses::UpToB, practice::TBitSize::Medium}}};
    platform.freshSeed = 31337;
    Start();
    for (const auto& [link, level] : series) {
        Open(link);
        practice::TRandom random(31337);
        EXPECT_EQ(practice().Task(), practice::NextSliderTask(random, level)) << link;
        Press(*f().NextButton);
        EXPECT_EQ(practice().Task(), practice::NextSliderTask(random, level)) << link;
    }
}

TEST_F(SliderPracticeTest, LinksThatHoldNoTaskOpenNothing) {
    Start();
    const std::string before = StateOf(f());
    for (const char* link : {"practice&task=broadcast&net=172.16.0.0&bits=40&subnet=5", "practice&task=class&octet=127",
                             "practice&task=host&net=192.168.1.0&bits=2&subnet=1", "practice&seed=x"}) {
        Open(link);
        EXPECT_FALSE(practice().Active()) << link;
        EXPECT_EQ(StateOf(f()), before) << link;
    }
}

// Stop from the keyboard: the focus goes back to where it was before practising, to a bar that
// practice left disabled and Stop enabled again.
TEST_F(SliderPracticeTest, StopGivesTheFocusBackWhereItWas) {
    Start("ip=192.168.1.77&class=24&subnetted=1&bits=3");
    app.Dispatch([&] { f().FocusControl(*f().BorrowedBits, TFocusReason::frTab); });
    ASSERT_EQ(f().ActiveControl(), f().BorrowedBits);
    Choose(*f().Practice1);
    app.Dispatch([&] { f().Subnetted->Click(); });
    ASSERT_FALSE(f().BorrowedBits->Enabled());
    app.Dispatch([&] { f().FocusControl(*f().StopButton, TFocusReason::frTab); });
    Press(*f().StopButton);
    EXPECT_TRUE(f().BorrowedBits->Enabled());
    EXPECT_EQ(f().ActiveControl(), f().BorrowedBits);
}

// The window system may size the window as it likes; the program keeps its least size, and
// while practising one that holds the strip whole.
TEST_F(SliderPracticeTest, AWindowSizedSmallKeepsTheStripWhole) {
    Start(kBroadcast);
    const int whole = f().Height();
    app.Dispatch([&] { f().SizeByUser(300, 200); });
    EXPECT_EQ(f().Width(), 500);
    EXPECT_EQ(f().Height(), whole);
    EXPECT_EQ(f().PracticePanel->Top() + f().PracticePanel->Height(), f().ClientHeight());
    Press(*f().StopButton);
    app.Dispatch([&] { f().SizeByUser(300, 200); });
    EXPECT_EQ(f().Height(), 350);
}

// From the answer, one move as a user makes it, and what Check then says.
struct WrongCase {
    const char* move;
    std::function<void(TApplication&, TSnform&)> play;
    std::string said;
};

TEST_F(SliderPracticeTest, CheckNamesWhatIsWrongInWordsAndScoresOnce) {
    const auto slide = [](TScrollBar* TSnform::* bar, int to) {
        return [bar, to](TApplication& a, TSnform& f) { a.Dispatch([&] { (f.*bar)->Track(to); }); };
    };
    const std::vector<WrongCase> cases = {
        {"nothing", [](TApplication&, TSnform&) {}, "Right: that is the answer."},
        {"a host bit", slide(&TSnform::FourthOctet, 254), "The host part is wrong."},
        {"a subnet bit", slide(&TSnform::thirdoctet, 111), "The subnet part is wrong."},
        {"both", slide(&TSnform::thirdoctet, 64), "The subnet part is wrong. The host part is wrong."},
        {"the network", slide(&TSnform::SecondOctet, 17), "The network part is wrong."},
        {"the bits", slide(&TSnform::BorrowedBits, 5), "The borrowed bits are wrong."},
        {"the class", [](TApplication& a, TSnform& f) { a.Dispatch([&] { f.ClassSelect->ClickItem(2); }); },
         "The class is wrong. The network part is wrong."},
    };
    Start(kBroadcast);
    int checked = 0, right = 0;
    for (const auto& c : cases) {
        Press(*f().ShowAnswerButton);
        EXPECT_EQ(f().FourthOctet->Position(), 255);
        EXPECT_EQ(f().thirdoctet->Position(), 95);
        c.play(app, f());
        platform.announced.clear();
        Press(*f().CheckButton);
        ++checked;
        right += c.said.starts_with("Right") ? 1 : 0;
        EXPECT_EQ(f().VerdictLabel->Caption(), c.said) << c.move;
        EXPECT_EQ(platform.announced, std::vector<std::string>{c.said}) << c.move;
        EXPECT_EQ(f().ScoreLabel->Caption(),
                  "Score: " + std::to_string(right) + "/" + std::to_string(checked))
            << c.move;
        EXPECT_EQ(practice().Right(), right);
    }
    // The verdict's mark differs as its words do, and Show answer takes both away.
    const TColor wrong = f().VerdictLabel->Color();
    Press(*f().ShowAnswerButton);
    EXPECT_EQ(f().VerdictLabel->Caption(), "");
    Press(*f().CheckButton);
    EXPECT_NE(f().VerdictLabel->Color(), wrong);
}

TEST_F(SliderPracticeTest, ShowAnswerSetsEveryKindOfTaskSoThatItChecksRight) {
    Start();
    for (const char* link : {kBroadcast, "practice&task=network&net=10.0.0.0&bits=22&subnet=4194303",
                             "practice&task=host&net=192.168.1.0&bits=2&subnet=1&host=7",
                             "practice&task=first&net=130.5.0.0&bits=14&subnet=0",
                             "practice&task=last&net=200.1.2.0&bits=6&subnet=63", "practice&task=class&octet=150"}) {
        Open(link);
        ASSERT_TRUE(practice().Active()) << link;
        Press(*f().ShowAnswerButton);
        // The design's own labels show the answer's address.
        const auto octets = practice::AnswerOf(practice().Task()).octets;
        EXPECT_EQ(f().oct1dec->Caption() + "." + f().oct2dec->Caption() + "." + f().oct3dec->Caption() + "." +
                      f().oct4dec->Caption(),
                  std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2]) +
                      "." + std::to_string(octets[3]))
            << link;
        Press(*f().CheckButton);
        EXPECT_EQ(f().VerdictLabel->Caption(), practice::texts::kSliderRight) << link;
        // The window's link stays the task's, the answer now on the sliders.
        EXPECT_EQ(LinkOf(f()), practice::SliderTaskLink(practice().Task())) << link;
        EXPECT_EQ(LinkOf(f()).find("ip="), std::string::npos) << link;
    }
}

TEST_F(SliderPracticeTest, NextDrawsOtherTasksOfTheSeriesLevelAndKeepsTheScore) {
    Start("practice&seed=12345&level=bc-medium");
    Press(*f().ShowAnswerButton);
    Press(*f().CheckButton);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        Press(*f().NextButton);
        const practice::TSliderTask& task = practice().Task();
        seen.insert(practice::SliderTaskLink(task));
        EXPECT_EQ(f().TaskLabel->Caption(), practice::TaskSentence(task));
        EXPECT_EQ(f().VerdictLabel->Caption(), "");
        if (task.kind == practice::TSliderTaskKind::Class) {
            EXPECT_GE(task.firstOctet, 128);
        } else {
            const bool classB = task.network[0] < 192;
            EXPECT_GE(task.network[0], 128);
            EXPECT_GE(task.bits, classB ? 5 : 3);
            EXPECT_LE(task.bits, classB ? 9 : 4);
        }
    }
    EXPECT_GT(seen.size(), 20u);
    EXPECT_EQ(f().ScoreLabel->Caption(), "Score: 1/1");
}

// Windows as a user leaves them before practising: as started, and one not subnetted whose
// bits bar was moved while it was.
TEST_F(SliderPracticeTest, StopGivesBackTheWindowControlByControl) {
    for (const char* before : {"", "ip=10.20.30.40&class=8&subnetted=1&bits=12"}) {
        HeadlessPlatform p;
        TApplication a{p};
        StartUpWithLink(a, before);
        a.Run();
        TSnform& w = *Snform;
        if (*before) a.Dispatch([&] { w.Subnetted->Click(); });
        const std::string designed = PaintedStateOf(w);
        a.Dispatch([&] { w.Practice1->Click(); });
        a.Dispatch([&] { w.ShowAnswerButton->Click(); });
        a.Dispatch([&] { w.CheckButton->Click(); });
        a.Dispatch([&] { ApplyLink(w, "practice&task=host&net=10.0.0.0&bits=3&subnet=2&host=9"); });
        a.Dispatch([&] { w.ShowAnswerButton->Click(); });
        a.Dispatch([&] { w.NextButton->Click(); });
        a.Dispatch([&] { w.StopButton->Click(); });
        EXPECT_FALSE(w.Practice->Active());
        EXPECT_EQ(PaintedStateOf(w), designed) << before;
    }
}

}  // namespace
