#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them; each prints its figures against their goals
# and the ratios of its pairs. Figures are measured, not asserted. BENCH_BUILD and WEB_BUILD
# name the native and the web build directories (build-bench and build-web unless given).
set -euo pipefail
cd "$(dirname "$0")/.."

export BENCH_BUILD="${BENCH_BUILD:-build-bench}"
export WEB_BUILD="${WEB_BUILD:-build-web}"
cmake -S . -B "$BENCH_BUILD" -DBENCHMARKS=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BENCH_BUILD" -j "${JOBS:-$(nproc)}" --target subnet_bench subnetslider_bench startup_bench edit_bench
for program in subnet_bench subnetslider_bench startup_bench edit_bench; do
    echo "== $program"
    "$BENCH_BUILD/bench/$program"
done

# Both pages in headless Chromium, against a bare page and the native headless model.
bash bench/web/run.sh
