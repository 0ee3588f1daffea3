// The one body of both libFuzzer targets: start the program, then do the input's actions one by
// one and check the program after each (FuzzTarget.h).

#include "FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "HandlerNesting.h"
#include "ModelActions.h"
#include "ModelInvariants.h"
#include "PlayInput.h"
#include "Verdict.h"
#include "controls/HeadlessPlatform.h"

namespace {

// FUZZ_TRACE=1 names each action as it starts, to follow a finding's input.
const bool kTrace = std::getenv("FUZZ_TRACE") != nullptr;

void Trace(int action, fuzz::FuzzInput input) {
    static const char* const kNames[] = {"Key",   "Text", "Paste",     "Drop", "EditText", "Select", "Focus", "Wheel",
                                         "Step",  "Bar",  "Click", "ClickItem", "Tab",  "Menu",     "Window", "Link",
                                         "Delete", "Press",     "Utf16Text", "Cell"};
    static_assert(std::size(kNames) == static_cast<std::size_t>(fuzz::ModelAction::Count));
    std::fprintf(stderr, "action %d: %s\n", action, kNames[input.Below(static_cast<int>(fuzz::ModelAction::Count))]);
}

}  // namespace

// Each input allocates much and briefly: recording where every block came from and filling it
// cost a third of the time. A finding's input, replayed with ASAN_OPTIONS of its own, names them.
extern "C" const char* __asan_default_options() { return "malloc_context_size=0:max_malloc_fill_size=0"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzedProgram& program = fuzz::kFuzzedProgram;
    controls::HeadlessPlatform platform;
    controls::TApplication application(platform);
    program.startUp(application);
    application.Run();
    fuzz::HandlerNesting nesting(application);
    fuzz::ModelSession session(application, program.applyLink);
    fuzz::Checker check;
    fuzz::ModelMemory memory;
    fuzz::FuzzInput input(data, size);
    int actions = 0, checked = 0;
    fuzz::PlayInput(platform, input,
                    {.act =
                         [&](fuzz::FuzzInput& in) {
                             if (kTrace) Trace(++actions, in);
                             fuzz::ApplyModelAction(in, session);
                         },
                     .checked =
                         [&](int action) {
                             checked = action;
                             check.violations.clear();
                             fuzz::CheckModel(session.targets, memory, check);
                             fuzz::CheckAnnounced(platform.announced, check);
                             fuzz::CheckViewport(session.viewport, check);
                             program.check(check);
                             fuzz::Require(check.violations, platform.errors, nesting.TakeDeepest(),
                                           program.mostNesting, action);
                         },
                     .close = program.closeModal});
    check.violations.clear();
    fuzz::CheckSpoken(session.targets, check);
    program.checkEnd(check);
    fuzz::Require(check.violations, platform.errors, 0, program.mostNesting, checked);
    return 0;
}
