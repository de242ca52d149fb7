#!/usr/bin/env bash
# `make test` once the packages are in: the native build (sanitizers, -Werror) and the Windows
# build, then the two test runs side by side, each into a log of its own in its build folder
# (build/test/ctest.log, build/windows/ctest.log), printed whole as it ends. Fails when either
# run fails, and says which.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset test
cmake --build --preset test
scripts/windows-tests.sh build

declare -A log=([native]=build/test/ctest.log [windows]=build/windows/ctest.log)
declare -A pid name status
ctest --preset test --parallel "$(nproc)" </dev/null >"${log[native]}" 2>&1 &
pid[native]=$!
scripts/windows-tests.sh run </dev/null >"${log[windows]}" 2>&1 &
pid[windows]=$!
name[${pid[native]}]=native
name[${pid[windows]}]=windows
# Interrupted, neither run is left behind (the Wine fixture's watchdog then takes its session
# down).
trap 'kill "${pid[native]}" "${pid[windows]}" 2>/dev/null || true' INT TERM

running=("${pid[native]}" "${pid[windows]}")
while [ ${#running[@]} -gt 0 ]; do
    ended=
    code=0
    wait -n -p ended "${running[@]}" || code=$?
    # A signal, caught by the trap above: the runs end, and are waited for as they do.
    [ -n "$ended" ] || continue
    run=${name[$ended]}
    still=()
    for p in "${running[@]}"; do [ "$p" = "$ended" ] || still+=("$p"); done
    running=("${still[@]}")
    status[$run]=$code
    echo "==== the $run tests (${log[$run]}) ===="
    cat "${log[$run]}"
done
trap - INT TERM

failed=0
for run in native windows; do
    if [ "${status[$run]}" -ne 0 ]; then
        echo "FAILED: the $run tests (exit status ${status[$run]}, ${log[$run]})"
        failed=1
    fi
done
exit "$failed"
