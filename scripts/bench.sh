#!/usr/bin/env bash
# Measures the program against bare Qt baselines built beside it and prints a Markdown report.
# Instruction counts come from callgrind (repeatable); wall times from starts of the program and
# its baseline in turn (scripts/interleaved.py), whose ratio holds when the machine is busy.
set -euo pipefail
cd "$(dirname "$0")/.."
# As many compiles at once as the machine has processors, unless the caller says otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

cmake --preset default >/dev/null
cmake --build --preset default --target benchmarks >/dev/null
bin=build/default/bench
export QT_QPA_PLATFORM=offscreen

# instructions PROGRAM ARGS...: the instructions callgrind counted (only the measured part where
# the program switches counting on itself).
instructions() {
    local start=yes
    [[ $(basename "$1") == bench_interaction ]] && start=no
    valgrind --tool=callgrind --instr-atstart=$start --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "## Start-up: exec to the first painted start page"
echo
trivell_ir=$(instructions $bin/bench_startup_trivell)
bare_ir=$(instructions $bin/bench_startup_bare)
echo "| | Trivell | bare Qt | ratio |"
echo "|---|---:|---:|---:|"
echo "| instructions, exec to the painted window (callgrind) | $trivell_ir | $bare_ir |" \
    "$(awk -v a="$trivell_ir" -v b="$bare_ir" 'BEGIN { printf "%.3f", a / b }') |"
echo
scripts/interleaved.py --runs "${TRIVELL_BENCH_RUNS:-100}" --title "Qt start-up" \
    Trivell $bin/bench_startup_trivell "bare Qt" $bin/bench_startup_bare
echo

echo "## Growth: one answer pick with rows already in the list"
echo
echo "| rows | instructions per pick | ratio to 10 rows |"
echo "|---:|---:|---:|"
picks=16 # 4 runs of 4 picks under valgrind
base=
for rows in 10 1000 100000; do
    per=$(( $(instructions $bin/bench_interaction pick $rows) / picks ))
    base=${base:-$per}
    echo "| $rows | $per | $(ratio "$per" "$base") |"
done
echo

echo "## Moving on: Next from question k to k+1, against a bare window with the same controls"
echo
echo "| from | to | Trivell instructions | bare instructions | ratio |"
echo "|---:|---:|---:|---:|---:|"
total_t=0
total_b=0
for k in 1 2 3 4 5 6; do
    t=$(instructions $bin/bench_interaction move $k)
    b=$(instructions $bin/bench_interaction bare-move $k)
    total_t=$((total_t + t))
    total_b=$((total_b + b))
    echo "| $k | $((k + 1)) | $t | $b | $(ratio "$t" "$b") |"
done
echo "| all | | $total_t | $total_b | $(ratio "$total_t" "$total_b") |"
echo
scripts/bench-windows.sh
