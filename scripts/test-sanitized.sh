#!/usr/bin/env bash
# What make test runs after the plain suite: the whole suite once more, built with
# AddressSanitizer and UndefinedBehaviorSanitizer and stopping at the first finding; then each
# fuzz target for a short while, as a smoke test (scripts/fuzz.sh fuzzes for longer).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
dir=build-asan

cmake -S . -B "$dir" -DSANITIZE=ON -DWEB_TESTS=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$dir" -j "$jobs"
# The real-widget tests run Qt, whose own lasting allocations LeakSanitizer would report; the
# suppressions name only Qt's and fontconfig's libraries, so the headless tests keep the full
# leak check.
(
    cd "$dir"
    export QT_QPA_PLATFORM=offscreen
    export LSAN_OPTIONS="suppressions=$PWD/../scripts/lsan-qt.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1
    ctest --output-on-failure -j "$jobs"
)

FUZZ_COVERAGE=0 bash scripts/fuzz.sh "${FUZZ_SMOKE_SECONDS:-30}" 1
