#!/usr/bin/env bash
# The browser benchmarks of make bench: builds the site and installs the pinned driver, times the
# native headless keystroke and drag once more beside them, then runs bench.mjs in headless
# Chromium, and Lighthouse on the pages as make run-web serves them (lighthouse.mjs). Expects scripts/bench.sh to have built subnet_bench and subnetslider_bench in
# BENCH_BUILD (build-bench); the site is built in WEB_BUILD (build-web).
set -euo pipefail
cd "$(dirname "$0")/../.."

site_build=${WEB_BUILD:-build-web}
bench_build=${BENCH_BUILD:-build-bench}
echo "== both pages in Chromium"
key=$(mktemp)
drag=$(mktemp)
log=$(mktemp)
trap 'rm -f "$key" "$drag" "$log"' EXIT
# Quiet unless a step fails.
quiet() { "$@" >"$log" 2>&1 || { cat "$log"; exit 1; }; }
quiet bash scripts/web-build.sh "$site_build"
quiet bash tests/web/install-deps.sh
quiet "$bench_build/bench/subnet_bench" --benchmark_filter='^KeystrokeHeadless$' \
    --benchmark_out="$key" --benchmark_out_format=json
quiet "$bench_build/bench/subnetslider_bench" --benchmark_filter='^DragHeadless$' \
    --benchmark_out="$drag" --benchmark_out_format=json
node bench/web/bench.mjs "$site_build/site" "$key" "$drag"
echo "== both pages in Lighthouse"
node bench/web/lighthouse.mjs "$site_build/site"
