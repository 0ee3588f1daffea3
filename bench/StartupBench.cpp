// Start-up to the first rendered frame, and the peak memory of a process that does just that,
// for each program's main window and, in the same run, for a bare Qt window of the same size:
// empty, and showing one line of text in each font the program's first frame shows, which is
// the least a window with that frame must do.
// Each iteration starts a probe process afresh (see ProgramStartupProbe.cpp and
// BareWindowProbe.cpp); the kernel's accounting gives its peak resident memory.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "Figures.h"

extern char** environ;

namespace {

struct ProbeRun {
    double seconds = 0;  // from the spawn to the probe's report of its first frame
    long peakKib = 0;
    int width = 0, height = 0;
    std::vector<std::string> fonts;  // as the probes spell them (FirstFrame.h)
};

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::filesystem::path ProbeDirectory() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

ProbeRun RunProbe(const std::vector<std::string>& command) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const std::string path = (ProbeDirectory() / command.front()).string();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) throw std::runtime_error("cannot start " + path);

    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    ProbeRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakKib = usage.ru_maxrss;
    const std::vector<std::string> words = Words(line);
    if (words.size() < 3 || words[0] != "frame" || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command.front() + " did not report its first frame");
    run.width = std::stoi(words[1]);
    run.height = std::stoi(words[2]);
    run.fonts.assign(words.begin() + 3, words.end());
    return run;
}

void StartupToFirstFrame(benchmark::State& state, const std::vector<std::string>& command) {
    double peak = 0;
    for (auto _ : state) {
        const ProbeRun run = RunProbe(command);
        state.SetIterationTime(run.seconds);
        peak += static_cast<double>(run.peakKib);
    }
    state.counters["peak_KiB"] = peak / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<bench::Figure> figures;
    std::vector<bench::Ratio> ratios;
    for (const std::string program : {"subnet", "subnetslider"}) {
        const std::vector<std::string> probe{program + "_startup_probe"};
        // The bare windows take the size the program's window has when it is first painted,
        // and the second one the fonts it is painted with.
        const ProbeRun first = RunProbe(probe);
        const std::string size = std::to_string(first.width) + "x" + std::to_string(first.height);
        const std::vector<std::string> bare{"bare_window_probe", std::to_string(first.width), std::to_string(first.height)};
        std::vector<std::string> lettered = bare;
        lettered.insert(lettered.end(), first.fonts.begin(), first.fonts.end());
        const std::string own = "StartupToFirstFrame/" + program;
        const std::string plain = "StartupToFirstFrame/bare_" + size;
        const std::string floor = "StartupToFirstFrame/bare_" + size + "_" + program + "_fonts";
        for (const auto& [name, command] : {std::pair{own, probe}, std::pair{plain, bare}, std::pair{floor, lettered}})
            benchmark::RegisterBenchmark(name.c_str(), StartupToFirstFrame, command)->UseManualTime()->Unit(benchmark::kMillisecond);
        const std::string fonts = "  bare window, same size, its " + std::to_string(first.fonts.size()) + " fonts";
        for (const auto& [what, name] : {std::pair{program, own}, std::pair{std::string("  bare window, same size"), plain},
                                         std::pair{fonts, floor}}) {
            figures.push_back({what + ": start-up to first frame", name, 0});
            figures.push_back({what + ": peak memory", name, 0, 1, "peak_KiB"});
        }
        ratios.push_back({program + ": start-up / bare window with its fonts'", own, floor, 1.5});
        ratios.push_back({program + ": peak memory / bare window's", own, plain, 1.3, "peak_KiB"});
        ratios.push_back({program + ": start-up / bare window's", own, plain, 0});
        ratios.push_back({program + ": peak memory / bare window with its fonts'", own, floor, 0, "peak_KiB"});
    }
    return bench::Main(argc, argv, figures, ratios);
}
