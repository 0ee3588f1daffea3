#pragma once
// A player runs one session on a freshly started program and hands over the program's state
// after the start and after every step. The sessions come as steps (Step.h); the program is the
// one whose start-up the player binary is linked with (Program.h).

#include <QJsonObject>
#include <functional>
#include <vector>

#include "Step.h"

namespace parity {

using Record = std::function<void(const QJsonObject& state)>;

// What a binding does, played through the model's own API.
void PlayModel(const std::vector<Step>& steps, const Record& record);

// The real Qt widgets, driven by Qt Test's key and mouse events; needs a QApplication.
void PlayQt(const std::vector<Step>& steps, const Record& record);

}  // namespace parity
