#pragma once
// The window system without windows, for tests and benchmarks: a modal form is handed to a
// callback that plays the user, error messages and what a screen reader would be told are kept
// for inspection, and the fresh seed is whatever the test sets.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"

namespace controls {

class HeadlessPlatform : public TPlatform {
public:
    void Run() override {}
    void Terminate() override { terminated = true; }
    void RunModal(TForm& form) override {
        ++modalRuns;
        if (onModal) onModal(form);
    }
    void ShowError(const std::string& message) override { errors.push_back(message); }
    void Beep() override { ++beeps; }
    void Announce(const std::string& text) override { announced.push_back(text); }
    std::uint64_t FreshSeed() override { return freshSeed; }

    std::function<void(TForm&)> onModal;
    std::vector<std::string> errors;
    std::vector<std::string> announced;
    std::uint64_t freshSeed = 1;  // the same every time, unless a test sets another
    int modalRuns = 0;
    int beeps = 0;
    bool terminated = false;
};

}  // namespace controls
