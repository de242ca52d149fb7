#!/usr/bin/env bash
# Ends what set-up.sh started for the Wine prefix in SESSION, whether the tests passed or not,
# and fails if any of it is still running after that or Wine wrote menu entries into the home
# folder meanwhile:  tear-down.sh SESSION
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
session=$1
[[ -d $session ]] || exit 0

# The recorded ids of NAME that are still the running process started as COMMAND (not another
# that took the id since, nor one that has ended and waits to be reaped), and never this one.
alive() {
    local pid name
    while read -r pid name; do
        [[ $name == "$1" && $pid != "$$" && $(cat "/proc/$pid/comm" 2>/dev/null) == "$2" ]] &&
            ! grep -q '^State:.*zombie' "/proc/$pid/status" 2>/dev/null && echo "$pid"
    done <"$session/processes" 2>/dev/null
    return 0
}
# The watchdog and its wait first, lest it tear down too; then Wine's server with every program of
# the prefix (it returns once the server has ended); then the display.
for pid in $(alive watchdog bash); do kill -- "-$pid" 2>/dev/null; done
[[ -z ${WINEPREFIX:-} ]] || wineserver -k >/dev/null 2>&1
for pid in $(alive openbox openbox) $(alive Xvfb Xvfb); do kill "$pid" 2>/dev/null; done

status=0
left() { alive watchdog bash; alive openbox openbox; alive Xvfb Xvfb; }
for _ in $(seq 50); do [[ -z $(left) ]] && break; sleep 0.1; done
if [[ -n $(left) ]]; then
    echo "FAILED: still running after the tear-down:"
    ps -o pid=,args= -p "$(left | paste -sd,)"
    status=1
fi
if [[ -f $session/menus ]]; then
    added=$(comm -13 "$session/menus" <("$here/menu-entries.sh"))
    if [[ -n $added ]]; then
        echo "FAILED: Wine wrote menu entries into the home folder:"
        echo "$added"
        status=1
    fi
fi
rm -rf "$session"
exit $status
