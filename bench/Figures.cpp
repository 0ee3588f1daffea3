/*
 * Runs the registered benchmarks through a reporter that prints as usual and also stores one
 * result per benchmark name, then looks those names up to print figures and ratios. Times are
 * stored in seconds, whatever unit a benchmark displays, so they compare directly with the goals.
 * An empty counter name selects the time instead of a counter. A name without a result gets a
 * notice in place of its line.
 */
#include "Figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string_view>

namespace bench {

namespace {

struct Measured {
    double seconds = 0;
    std::map<std::string, double> counters;
};

// Passes everything on to the console and keeps each benchmark's median; with one repetition,
// which has no aggregates, its one run. A median comes after the runs it is taken from.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            // The run name carries no aggregate suffix, so a median lands on the same key as its
            // runs and overwrites them.
            std::string name = run.run_name.str();
            // Manual timing adds a suffix to the name the benchmark was registered under.
            if (name.ends_with("/manual_time")) name.resize(name.size() - std::string_view("/manual_time").size());
            Measured& m = measured[name];
            // The adjusted time is in the benchmark's own unit; dividing by that unit's multiplier
            // gives seconds, as 2.5 ms / 1000 = 0.0025.
            m.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [key, counter] : run.counters) m.counters[key] = counter.value;
        }
    }
    std::map<std::string, Measured> measured;
};

// The pointer leads into the recorder's map and is valid only while the recorder lives; null means
// the notice has been printed.
const Measured* Find(const Recorder& recorder, const std::string& name) {
    const auto it = recorder.measured.find(name);
    if (it == recorder.measured.end()) std::printf("  (no benchmark %s in this run)\n", name.c_str());
    return it == recorder.measured.end() ? nullptr : &it->second;
}

double Value(const Measured& m, const std::string& counter) {
    if (counter.empty()) return m.seconds;
    const auto it = m.counters.find(counter);
    return it == m.counters.end() ? 0 : it->second;
}

// A time in the unit that suits it.
std::string Time(double seconds) {
    char text[32];
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    return text;
}

std::string Verdict(bool met) { return met ? "met" : "NOT met"; }

}  // namespace

int Main(int argc, char** argv, const std::vector<Figure>& figures, const std::vector<Ratio>& ratios) {
    std::vector<char*> args(argv, argv + argc);
    // Repetitions in random order, so that no benchmark gains from coming first or last.
    std::string repetitions = "--benchmark_repetitions=5", aggregates = "--benchmark_report_aggregates_only=true",
                interleaving = "--benchmark_enable_random_interleaving=true";
    // Placed after the program's name, which must stay first, and before the caller's own
    // arguments: flags are parsed in order, so a repeated one overrides these. The vector only
    // points at the three strings, which must outlive the parsing.
    args.insert(args.begin() + 1, {repetitions.data(), aggregates.data(), interleaving.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    std::printf("\nFigures (medians of 5 repetitions):\n");
    for (const Figure& f : figures) {
        const Measured* m = Find(recorder, f.benchmark);
        if (!m) continue;
        // A 25.6 ms drag over 256 positions gives 0.0001 s, shown as 100.00 us. A counter is
        // divided in the same way.
        const double value = Value(*m, f.counter) / f.per;
        const std::string shown = f.counter.empty() ? Time(value) : std::to_string(static_cast<long long>(value)) + " " + f.counter;
        const std::string goal = f.counter.empty() ? Time(f.goal) : std::to_string(static_cast<long long>(f.goal));
        // The verdict uses the unrounded value and needs it strictly below the goal, whereas a
        // ratio equal to its goal still meets it.
        if (f.goal > 0)
            std::printf("  %-64s %14s   goal under %s: %s\n", f.label.c_str(), shown.c_str(), goal.c_str(),
                        Verdict(value < f.goal).c_str());
        else
            std::printf("  %-64s %14s\n", f.label.c_str(), shown.c_str());
    }
    std::printf("Ratios (same run):\n");
    for (const Ratio& r : ratios) {
        const Measured* n = Find(recorder, r.numerator);
        const Measured* d = Find(recorder, r.denominator);
        // Both lookups come first, so each missing name gets its notice. A zero denominator, which
        // an absent counter also yields, drops the ratio silently.
        if (!n || !d || Value(*d, r.counter) == 0) continue;
        const double ratio = Value(*n, r.counter) / Value(*d, r.counter);
        if (r.goal > 0)
            std::printf("  %-64s %14.2f   goal at most %.2f: %s\n", r.label.c_str(), ratio, r.goal, Verdict(ratio <= r.goal).c_str());
        else
            std::printf("  %-64s %14.2f\n", r.label.c_str(), ratio);
    }
    return 0;
}

}  // namespace bench
