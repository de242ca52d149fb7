#!/usr/bin/env bash
# Runs a Windows test program on each screen of the table below, as laptops, netbooks and
# desktops have them: Xvfb's screen size at Wine's dots per inch, each in a Wine session of its
# own (in-session.sh), several side by side:  on-screens.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
here=$(dirname "$0")
table=(
    1024x600@96 800x600@96 1024x768@96 1280x1024@96
    1366x768@120 1280x720@120 1280x800@120
    1536x864@144 1366x768@144 1280x800@144 1280x720@144 1920x1080@144
    1280x800@168 1280x720@168
)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Six sessions at a time: the machine has others to run beside them.
for row in "${table[@]}"; do
    while [[ $(jobs -rp | wc -l) -ge 6 ]]; do wait -n; done
    ("$here/in-session.sh" --screen "${row%@*}" --dpi "${row#*@}" /usr/lib/wine/wine64 "$@" \
        >"$logs/$row" 2>&1; echo $? >"$logs/$row.status") &
done
wait

failed=0
for row in "${table[@]}"; do
    echo "== ${row%@*} at ${row#*@} dpi"
    cat "$logs/$row"
    if [[ $(cat "$logs/$row.status") != 0 ]]; then
        echo "FAILED on ${row%@*} at ${row#*@} dpi"
        failed=1
    fi
done
exit $failed
