#pragma once
// Random input on whatever windows the program shows, as an impatient user would give it: key
// presses, typed and pasted strings, clicks, drags and the wheel on any visible widget, text
// committed by an input method, and what assistive technology does to any widget, disabled
// ones included. The same seed gives the same run.

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <random>
#include <string>

class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    // One random action on one visible window, or on the modal one while there is one.
    // Returns what it did, for the messages of a failing test.
    std::string Act();
    // The same, only on the given window.
    std::string ActOn(QWidget& window);

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    QWidget& AnyWidgetOf(QWidget& window, bool disabledToo = false);
    QPoint AnyPointOf(const QWidget& widget);
    QString AnyText(bool typed);
    std::string PressKey(QWidget& target);
    std::string Click(QWidget& target);
    std::string Drag(QWidget& target);
    std::string Paste(QWidget& target);
    std::string Wheel(QWidget& target);
    std::string Commit();
    std::string Assist(QWidget& target);

    std::mt19937 random_;
};
