#pragma once
// A program in its real windows under the monkey, started again whenever the monkey ends it.
// After every step its main window must keep its invariants, the widgets must show the model,
// no handler may have failed and the handlers must have nested no deeper than the program's
// bound; a step that does not come back within a minute is a hang.
//
// The seed is fixed, so a failure comes back on every run; MONKEY_SEED sets another,
// MONKEY_STEPS the number of steps, and MONKEY_TRACE=1 prints every step.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HandlerNesting.h"
#include "Monkey.h"
#include "ViewMismatches.h"
#include "Watchdog.h"
#include "controls/qt/QtPlatform.h"
#include "controls/qt/QtWindows.h"

struct MonkeyProgram {
    // Starts the program's forms; shows its main window.
    std::function<void(controls::TApplication&)> startUp;
    // The main window's broken invariants.
    std::function<std::vector<std::string>()> violations;
    int mostNesting;
};

namespace monkey {

inline unsigned FromEnvironment(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

// A modal window gets a few actions of its own, then its close box, so that its loop ends.
class MonkeyPlatform : public controls::qt::QtPlatform {
public:
    explicit MonkeyPlatform(Monkey& monkey) : monkey_(monkey) {}
    void ShowError(const std::string& message) override { errors.push_back(message); }
    // Practice's series too follow the monkey's seed, so that a failing run can be played again.
    std::uint64_t FreshSeed() override { return freshSeed; }
    std::uint64_t freshSeed = 0;
    void RunModal(controls::TForm& form) override {
        QTimer::singleShot(0, [this] {
            for (int i = 0; i < 3 && QApplication::activeModalWidget(); ++i) monkey_.ActOn(*QApplication::activeModalWidget());
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        QtPlatform::RunModal(form);
    }
    std::vector<std::string> errors;

private:
    Monkey& monkey_;
};

struct Running {
    Running(const MonkeyProgram& program, Monkey& monkey) : platform(monkey) {
        program.startUp(application);
        nesting = std::make_unique<fuzz::HandlerNesting>(application);
        windows = controls::qt::BuildWindows(application);
        application.MainForm()->Show();
        QCoreApplication::processEvents();
        nesting->TakeDeepest();
    }
    MonkeyPlatform platform;
    controls::TApplication application{platform};
    std::unique_ptr<fuzz::HandlerNesting> nesting;                   // outlives the windows
    std::vector<std::unique_ptr<controls::qt::QtForm>> windows;  // destroyed before the forms
};

inline void Run(const MonkeyProgram& program) {
    const unsigned seed = FromEnvironment("MONKEY_SEED", 20261222);
    const unsigned steps = FromEnvironment("MONKEY_STEPS", 3000);
    const bool trace = FromEnvironment("MONKEY_TRACE", 0) != 0;
    Monkey monkey(seed);
    Watchdog watchdog(std::chrono::seconds(60));
    auto running = std::make_unique<Running>(program, monkey);
    running->platform.freshSeed = seed;
    std::deque<std::string> recent;
    for (unsigned step = 1; step <= steps; ++step) {
        watchdog.Step("step " + std::to_string(step) + " of seed " + std::to_string(seed));
        recent.push_back(monkey.Act());
        if (trace) std::fprintf(stderr, "%u: %s\n", step, recent.back().c_str());
        if (recent.size() > 8) recent.pop_front();
        QCoreApplication::processEvents();

        std::vector<std::string> broken = program.violations();
        for (const auto& m : ViewMismatches(running->windows)) broken.push_back(m);
        for (const auto& e : running->platform.errors) broken.push_back("a handler failed: " + e);
        if (const int depth = running->nesting->TakeDeepest(); depth > program.mostNesting)
            broken.push_back("handlers nested " + std::to_string(depth) + " deep");
        if (!broken.empty()) {
            std::string message = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ", after:\n";
            for (const auto& r : recent) message += "  " + r + "\n";
            for (const auto& b : broken) message += "broken: " + b + "\n";
            FAIL() << message;
        }
        if (running->application.Terminated()) {
            running.reset();  // the old windows and forms go before the new ones come
            running = std::make_unique<Running>(program, monkey);
        }
    }
}

}  // namespace monkey
