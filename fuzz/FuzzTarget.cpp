// The one body of both libFuzzer targets: start the program, then do the input's actions one by
// one and check the window after each (FuzzTarget.h).

#include "FuzzTarget.h"

#include <cstddef>
#include <cstdint>

#include "HandlerNesting.h"
#include "PlayInput.h"
#include "Verdict.h"
#include "controls/HeadlessPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzedProgram& program = fuzz::kFuzzedProgram;
    controls::HeadlessPlatform platform;
    controls::TApplication application(platform);
    program.startUp(application);
    application.Run();
    fuzz::HandlerNesting nesting(application);
    fuzz::FuzzInput input(data, size);
    fuzz::PlayInput(platform, input,
                    {.act = program.applyAction,
                     .checked =
                         [&](int action) {
                             fuzz::Require(program.violations(), platform.errors, nesting.TakeDeepest(),
                                           program.mostNesting, action);
                         },
                     .close = program.closeModal});
    return 0;
}
