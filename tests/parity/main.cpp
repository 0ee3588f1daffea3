// A player of sessions: reads one session a line from standard input (a JSON array of steps),
// plays each on a fresh start of the program it is linked with, and writes one JSON line for
// the start and for every step: {"session": k, "step": i, "state": {...}}, step 0 being the
// start. A session it cannot play gives {"session": k, "error": "..."}.
//
//   parity_subnet model    through the model's API, as the bindings should
//   parity_subnet qt       the real Qt widgets, offscreen
//   parity_subnet schema   the forms' controls and kinds, for the page player

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "Player.h"
#include "Program.h"
#include "State.h"
#include "controls/HeadlessPlatform.h"
#include "controls/Translation.h"

namespace {

void Print(const QJsonObject& line) {
    std::cout << QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString() << '\n';
}

std::vector<parity::Step> ParseSession(const std::string& line) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    if (!doc.isArray())
        throw std::invalid_argument("a session is a JSON array of steps: " + error.errorString().toStdString());
    std::vector<parity::Step> steps;
    for (const QJsonValue step : doc.array()) {
        if (!step.isObject()) throw std::invalid_argument("a step is a JSON object");
        steps.push_back(parity::ParseStep(step.toObject()));
    }
    return steps;
}

QtMessageHandler shownMessages = nullptr;

// The offscreen platform says so each time a window is raised or a popup grabs the keys, which
// turning between windows and opening menus do all the time.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    if (shownMessages) shownMessages(type, context, message);
    else std::cerr << message.toStdString() << '\n';
}

int PrintSchema() {
    controls::HeadlessPlatform platform;
    controls::TApplication application{platform};
    StartUp(application);
    std::cout << QJsonDocument(parity::Schema(application)).toJson(QJsonDocument::Compact).toStdString() << '\n';
    return 0;
}

int Play(void (*play)(const std::vector<parity::Step>&, const parity::Record&)) {
    std::string line;
    for (int session = 0; std::getline(std::cin, line); ++session) {
        if (line.empty()) continue;
        try {
            const std::vector<parity::Step> steps = ParseSession(line);
            int step = 0;
            play(steps, [&](const QJsonObject& state) {
                Print({{"session", session}, {"step", step++}, {"state", state}});
            });
        } catch (const std::exception& e) {
            Print({{"session", session}, {"error", e.what()}});
        }
        std::cout.flush();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The language the environment asks for, chosen as the desktop program chooses it, for the
    // model as for the widgets: the build's catalogues.
    controls::UseCatalogueFrom({CATALOGUE_DIR}, controls::EnvironmentLanguages([](const char* name) { return std::getenv(name); }),
                               TRANSLATION_DOMAIN);
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode == "schema") return PrintSchema();
    if (mode == "model") return Play(parity::PlayModel);
    if (mode != "qt") {
        std::cerr << "usage: " << argv[0] << " model|qt|schema < sessions\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime directory and warns without one, as on a build machine.
    std::unique_ptr<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", runtimeDir->path().toLocal8Bit());
    }
    shownMessages = qInstallMessageHandler(QuietOffscreen);
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    return Play(parity::PlayQt);
}
