#!/usr/bin/env bash
# Builds the two libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# and fuzzes both at once for SECONDS (default 600) on JOBS processes each (default: half the
# cores), all of one target sharing its corpus. Each starts from the seed corpus of the worked
# examples and from what earlier runs kept in build-fuzz/corpus. A finding is saved in
# build-fuzz/findings and fails the script; the logs are in build-fuzz/logs.
#
#   scripts/fuzz.sh [SECONDS [JOBS]]      (make fuzz FUZZ_TIME=SECONDS)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
jobs=${2:-$(( ($(nproc) + 1) / 2 ))}
dir=build-fuzz
programs=(subnet subnetslider)

cmake -S . -B "$dir" -DFUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j "$(nproc)" --target subnet_fuzzer subnetslider_fuzzer fuzz_seeds

rm -rf "$dir/logs"
mkdir -p "$dir/logs" "$dir/findings"
pids=()
for program in "${programs[@]}"; do
    seeds=$dir/seeds/$program corpus=$dir/corpus/$program
    mkdir -p "$seeds" "$corpus"
    "$dir/fuzz/fuzz_seeds" "$program" "$seeds"
    for worker in $(seq "$jobs"); do
        # Inputs are runs of user actions; one that takes seconds is a hang.
        "$dir/fuzz/${program}_fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=1024 \
            -artifact_prefix="$dir/findings/$program-" "$corpus" "$seeds" \
            >"$dir/logs/$program-$worker.log" 2>&1 &
        pids+=($!)
    done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

for program in "${programs[@]}"; do
    # Each worker ends its log with "Done N runs in S second(s)".
    runs=0
    for log in "$dir/logs/$program"-*.log; do
        done_runs=$(sed -n 's/^Done \([0-9][0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
        runs=$((runs + ${done_runs:-0}))
    done
    verdict="no finding"
    grep -l 'ERROR: libFuzzer\|ERROR: AddressSanitizer\|runtime error' "$dir/logs/$program"-*.log >/dev/null 2>&1 &&
        verdict="FINDING, see $dir/logs and $dir/findings"
    echo "${program}_fuzzer: $runs executions in $seconds s by $jobs worker(s), $verdict"
done
exit $status
