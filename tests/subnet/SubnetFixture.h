#pragma once
// A started `subnet` without a window: the forms are built, the main window shown (which
// initialises it), and the test plays the user through the model.

#include <gtest/gtest.h>

#include <string>

#include "controls/HeadlessPlatform.h"
#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"
#include "subnet/Subrtns.h"

class SubnetTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartUp(app);
        app.Run();
    }

    TSubnetForm& form() { return *SubnetForm; }

    // Sets a spin edit's text without raising its handler, to stage a state.
    static void Stage(controls::TSpinEdit& spin, const std::string& text) {
        auto handler = std::move(spin.OnChange);
        spin.OnChange = nullptr;
        spin.SetText(text);
        spin.OnChange = std::move(handler);
    }

    // Sets the network address octet by octet, with the cascades a user's edits raise.
    void SetNetwork(int o1, int o2, int o3, int o4) {
        form().IPSpinEdit1->SetValue(o1);
        form().IPSpinEdit2->SetValue(o2);
        form().IPSpinEdit3->SetValue(o3);
        form().IPSpinEdit4->SetValue(o4);
    }

    void SetHost(int o1, int o2, int o3, int o4) {
        form().HostSpinEdit1->SetValue(o1);
        form().HostSpinEdit2->SetValue(o2);
        form().HostSpinEdit3->SetValue(o3);
        form().HostSpinEdit4->SetValue(o4);
    }

    std::string Host() {
        auto& f = form();
        return f.HostSpinEdit1->Text() + "." + f.HostSpinEdit2->Text() + "." + f.HostSpinEdit3->Text() + "." +
               f.HostSpinEdit4->Text();
    }

    // Leaves "Main" for "Subnet Details", which refreshes the list.
    void ShowDetails(int subnet) {
        form().SelectASubnetSpinEdit->SetValue(subnet);
        form().TabbedNotebook1->SetPageIndex(1);
    }

    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
};
