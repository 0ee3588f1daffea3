#pragma once
// Plays a fuzz input on a started program, as the fuzz targets and the seed tests do: its
// actions one by one, each followed by a check. A modal form that an action opens runs a loop of
// its own, as under a window system: the actions go on inside that loop until one closes the
// form, or, once the input has run out, the user closes it.

#include <functional>

#include "FuzzInput.h"
#include "controls/HeadlessPlatform.h"

namespace fuzz {

struct Player {
    std::function<void(FuzzInput&)> act;
    std::function<void(int action)> checked;      // after each action, numbered from 1 in order of starting
    std::function<void(controls::TForm&)> close;  // none for a program without a modal form
};

inline void PlayInput(controls::HeadlessPlatform& platform, FuzzInput& input, const Player& player) {
    int actions = 0;
    const auto play = [&](const std::function<bool()>& going) {
        while (!input.Done() && going()) {
            const int action = ++actions;
            player.act(input);
            player.checked(action);
        }
    };
    platform.onModal = [&](controls::TForm& form) {
        play([&] { return form.Visible(); });
        if (form.Visible() && player.close) player.close(form);
    };
    play([] { return true; });
    platform.onModal = nullptr;
}

}  // namespace fuzz
