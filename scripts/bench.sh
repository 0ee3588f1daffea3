#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them; each prints its figures against their goals
# and the ratios of its pairs. Figures are measured, not asserted.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-bench
cmake -S . -B "$dir" -DBENCHMARKS=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target subnet_bench subnetslider_bench startup_bench
for program in subnet_bench subnetslider_bench startup_bench; do
    echo "== $program"
    "$dir/bench/$program"
done

# subnetslider in headless Chromium, against the native headless drag of the same run's build.
bash tests/web/install-deps.sh >/dev/null
bash scripts/web-build.sh build-web >/dev/null
echo "== subnetslider in Chromium"
node bench/web/slider-bench.mjs build-web/site "$dir/bench/subnetslider_bench"

# subnet in headless Chromium, against the native headless keystroke.
bash bench/web/run.sh
