#pragma once
// Every real-widget test fails on a warning from Qt (the message handler in main.cpp). A test
// that provokes one on purpose holds an ExpectedQtWarnings while it does: the warnings are kept
// in `seen` for the test to check instead.

#include <string>
#include <vector>

class ExpectedQtWarnings {
public:
    ExpectedQtWarnings();
    ~ExpectedQtWarnings();
    ExpectedQtWarnings(const ExpectedQtWarnings&) = delete;
    ExpectedQtWarnings& operator=(const ExpectedQtWarnings&) = delete;

    std::vector<std::string> seen;

private:
    ExpectedQtWarnings* outer_;
};
