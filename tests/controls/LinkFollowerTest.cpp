// A link given to a running program: applied at once as the user's input, except while a modal
// form shows, when it waits (the last one given) until that form has gone.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/HeadlessPlatform.h"
#include "controls/LinkFollower.h"

using namespace controls;

namespace {

// As in the page: ShowModal returns at once and the form stays modal until it is hidden.
struct PagePlatform : HeadlessPlatform {
    // With this false, a test can call Follow and Settle between ShowModal and Hide, while the
    // form is still modal.
    bool ModalWaits() const override { return false; }
};

// CreateForm gets the form's type from the pointer it fills, so each form is a type of its own
// whose constructor takes just the application.
struct Window : TForm {
    Window(TApplication& app, std::string name) : TForm(std::move(name), app) {}
};
struct Main : Window {
    explicit Main(TApplication& app) : Window(app, "Main") {}
};
struct Help : Window {
    explicit Help(TApplication& app) : Window(app, "Help") {}
};
struct About : Window {
    explicit About(TApplication& app) : Window(app, "About") {}
};

struct LinkFollower : ::testing::Test {
    PagePlatform platform;
    TApplication app{platform};
    Main* main = nullptr;
    Help* help = nullptr;
    About* about = nullptr;
    std::vector<std::string> applied;
    // Declared last because its callback writes to applied and it refers to app: both exist before
    // it and are destroyed after it.
    TLinkFollower follower{app, [this](std::string_view link) { applied.emplace_back(link); }};

    void SetUp() override {
        app.CreateForm(main);
        app.CreateForm(help);
        app.CreateForm(about);
        app.Run();
    }
};

using Links = std::vector<std::string>;

TEST_F(LinkFollower, AppliesAtOnceWhileNoModalFormShows) {
    EXPECT_TRUE(follower.Follow("a=1"));
    help->Show();
    EXPECT_TRUE(follower.Follow("a=2")) << "a window beside the main one holds nothing up";
    EXPECT_EQ(applied, (Links{"a=1", "a=2"}));
    EXPECT_FALSE(follower.Waiting());
    EXPECT_FALSE(follower.Settle()) << "nothing is left to apply";
    EXPECT_EQ(applied.size(), 2u);
}

TEST_F(LinkFollower, WaitsForTheModalFormAndAppliesTheLastLinkOnce) {
    about->ShowModal();
    ASSERT_EQ(app.ModalForm(), about);
    // False means the link was not applied at once. Here "a=1" is kept, then replaced by "a=2", so
    // just one link is left for Settle.
    EXPECT_FALSE(follower.Follow("a=1"));
    EXPECT_FALSE(follower.Follow("a=2"));
    EXPECT_FALSE(follower.Settle()) << "the form still shows";
    EXPECT_TRUE(follower.Waiting());
    EXPECT_TRUE(applied.empty());
    about->Hide();
    // Settle returns true when it applies a waiting link, and uses the link up by doing so; the
    // second call therefore finds nothing.
    EXPECT_TRUE(follower.Settle());
    EXPECT_FALSE(follower.Settle());
    EXPECT_EQ(applied, (Links{"a=2"}));
    // Shown modally again, it holds up the next link as well.
    about->ShowModal();
    EXPECT_FALSE(follower.Follow("a=3"));
    about->Close();
    EXPECT_TRUE(follower.Settle());
    EXPECT_EQ(applied, (Links{"a=2", "a=3"}));
}

TEST_F(LinkFollower, AnEndedProgramTakesNoLink) {
    about->ShowModal();
    follower.Follow("a=1");
    // The modal form goes first, so that what makes Settle return false below is the ended program
    // and not a form still showing.
    about->Hide();
    main->Close();
    ASSERT_TRUE(app.Terminated());
    EXPECT_FALSE(follower.Settle()) << "the link that waited goes with the program";
    EXPECT_FALSE(follower.Waiting());
    EXPECT_FALSE(follower.Follow("a=2"));
    EXPECT_FALSE(follower.Waiting());
    EXPECT_TRUE(applied.empty());
}

TEST_F(LinkFollower, WhatApplyingThrowsIsReportedAndTheNextLinkApplies) {
    TLinkFollower failing{app, [this](std::string_view link) {
                              if (link == "bad") throw std::runtime_error("no such link");
                              applied.emplace_back(link);
                          }};
    // True although the callback threw: the link counts as taken, the exception stays inside
    // Follow, and its text reaches the platform's errors.
    EXPECT_TRUE(failing.Follow("bad"));
    EXPECT_EQ(platform.errors, (Links{"no such link"}));
    EXPECT_TRUE(failing.Follow("a=1"));
    EXPECT_EQ(applied, (Links{"a=1"}));
}

}  // namespace
