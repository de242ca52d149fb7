#!/usr/bin/env bash
# Runs a Windows test program on one screen, as a laptop, netbook or desktop has it: Xvfb's
# screen size at Wine's dots per inch, in a Wine session of its own (in-session.sh). A run that
# fails says what failed: its failed cases, or how the program ended where none failed.
#   on-screen.sh WIDTHxHEIGHT DPI PROGRAM [ARGUMENTS...]
set -uo pipefail
screen=$1 dpi=$2
shift 2
output=$("$(dirname "$0")/in-session.sh" --screen "$screen" --dpi "$dpi" \
    /usr/lib/wine/wine64 "$@" 2>&1)
status=$?
printf '%s\n' "$output"
[[ $status == 0 ]] && exit 0

where="on $screen at $dpi dpi"
failed=$(tr -d '\r' <<<"$output" | grep -E '^\[  FAILED  \] [A-Za-z]' | sed 's/ ([0-9]* ms)$//' | sort -u)
if [[ -n $failed ]]; then
    echo "FAILED $where:"
    printf '%s\n' "$failed"
elif grep -q '^\[  PASSED  \]' <<<"$output"; then
    echo "FAILED $where: every case passed, yet $1 ended with status $status"
else
    echo "FAILED $where: $1 ended with status $status before it reported its cases"
fi
exit 1
