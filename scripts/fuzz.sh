#!/usr/bin/env bash
# Builds the two libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# and fuzzes both at once for SECONDS (default 600) on WORKERS processes each (default: half the
# cores), all of one target sharing its corpus. Each starts from the seed corpus of the worked
# examples and from what earlier runs kept in build-fuzz/corpus. A finding is saved in
# build-fuzz/findings and fails the script; the logs are in build-fuzz/logs. At the end it prints
# each target's executions and findings, then the line coverage of the corpora (as below).
#
#   scripts/fuzz.sh [SECONDS [WORKERS]]      (make fuzz FUZZ_TIME=SECONDS)
#   scripts/fuzz.sh coverage                 replays the corpora and seeds in a build with clang's
#                                            source-based coverage (build-fuzz-coverage) and prints
#                                            the line coverage of each file of the model and the
#                                            programs, and of each folder
#
# JOBS sets the build's parallel jobs (default: all cores); FUZZ_COVERAGE=0 leaves the coverage
# out of a fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-fuzz
programs=(subnet subnetslider)
build_jobs=${JOBS:-$(nproc)}

# Line coverage of the corpora of both programs: every input run once by the targets built for
# coverage, the profiles merged, and llvm-cov's line counts of the model's and the programs'
# sources, by file and by folder.
coverage() {
    local cov=build-fuzz-coverage
    cmake -S . -B "$cov" -DFUZZ=ON -DFUZZ_COVERAGE=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$cov" -j "$build_jobs" --target subnet_fuzzer subnetslider_fuzzer subnet_fuzz_seeds \
        subnetslider_fuzz_seeds >/dev/null
    rm -rf "$cov/profiles"
    mkdir -p "$cov/profiles"
    local objects=()
    for program in "${programs[@]}"; do
        local seeds=$cov/seeds/$program
        rm -rf "$seeds"
        mkdir -p "$seeds" "$dir/corpus/$program"
        # The seed writer is built for coverage too; its own profile is not the corpora's, and
        # goes beside them rather than into the working directory.
        LLVM_PROFILE_FILE="$PWD/$cov/seed-writer.profraw" "$cov/fuzz/${program}_fuzz_seeds" "$seeds"
        # -runs=0: each input of the folders once, no fuzzing.
        LLVM_PROFILE_FILE="$PWD/$cov/profiles/$program-%p.profraw" \
            "$cov/fuzz/${program}_fuzzer" -runs=0 "$dir/corpus/$program" "$seeds" >"$cov/$program-replay.log" 2>&1
        objects+=(-object "$cov/fuzz/${program}_fuzzer")
    done
    llvm-profdata merge -sparse "$cov"/profiles/*.profraw -o "$cov/merged.profdata"
    # The report's columns: file, regions, missed, cover, functions, missed, executed, lines,
    # missed, cover, ...
    llvm-cov report "${objects[@]:1}" -instr-profile="$cov/merged.profdata" "$PWD"/controls/*.cpp \
        "$PWD"/subnet/*.cpp "$PWD"/subnetslider/*.cpp >"$cov/report.txt"
    awk -v root="$PWD/" -v sources="$(echo controls/*.cpp subnet/*.cpp subnetslider/*.cpp)" '
        $1 ~ /\.cpp$/ {
            file = $1; sub(root, "", file); seen[file] = 1
            folder = file; sub(/\/[^\/]*$/, "", folder)
            lines = $8; missed = $9
            printf "  %-34s %5d lines %6.1f%%\n", file, lines, lines ? 100 * (lines - missed) / lines : 100
            total[folder] += lines; miss[folder] += missed
        }
        END {
            # A source of which the targets link nothing has no line in the report.
            n = split(sources, listed, " ")
            for (i = 1; i <= n; ++i)
                if (!(listed[i] in seen)) printf "  %-34s   not linked: no input path calls it\n", listed[i]
            for (folder in total)
                printf "%-36s %5d lines %6.1f%% (line coverage)\n", folder "/", total[folder],
                    100 * (total[folder] - miss[folder]) / total[folder]
        }' "$cov/report.txt"
}

if [[ ${1:-} == coverage ]]; then
    coverage
    exit 0
fi

seconds=${1:-600}
workers=${2:-$(( ($(nproc) + 1) / 2 ))}

cmake -S . -B "$dir" -DFUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j "$build_jobs" --target subnet_fuzzer subnetslider_fuzzer subnet_fuzz_seeds \
    subnetslider_fuzz_seeds

rm -rf "$dir/logs"
mkdir -p "$dir/logs" "$dir/findings"
pids=()
for program in "${programs[@]}"; do
    seeds=$dir/seeds/$program corpus=$dir/corpus/$program
    rm -rf "$seeds"
    mkdir -p "$seeds" "$corpus"
    "$dir/fuzz/${program}_fuzz_seeds" "$seeds"
    for worker in $(seq "$workers"); do
        # Inputs are runs of user actions; one that takes seconds is a hang. Inputs of more than a
        # few dozen actions find little that shorter ones miss, and cost as much as they are long.
        "$dir/fuzz/${program}_fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=512 \
            -artifact_prefix="$dir/findings/$program-" "$corpus" "$seeds" \
            >"$dir/logs/$program-$worker.log" 2>&1 &
        pids+=($!)
    done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

for program in "${programs[@]}"; do
    # Each worker ends its log with "Done N runs in S second(s)"; a worker stopped by a finding
    # ends it otherwise, and its last status line ("#N ...") counts.
    runs=0 findings=0
    for log in "$dir/logs/$program"-*.log; do
        done_runs=$(sed -n 's/^Done \([0-9][0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
        [[ -n $done_runs ]] || done_runs=$(sed -n 's/^#\([0-9][0-9]*\)[[:space:]].*/\1/p' "$log" | tail -n 1)
        runs=$((runs + ${done_runs:-0}))
        grep -q 'ERROR: libFuzzer\|ERROR: AddressSanitizer\|runtime error\|^After action' "$log" &&
            findings=$((findings + 1))
    done
    verdict="no finding"
    ((findings == 0)) || verdict="$findings worker(s) stopped by a finding, see $dir/logs and $dir/findings"
    echo "${program}_fuzzer: $runs executions in $seconds s by $workers worker(s), $verdict"
done
if [[ ${FUZZ_COVERAGE:-1} != 0 ]]; then
    echo "Line coverage of the corpora:"
    coverage
fi
exit $status
