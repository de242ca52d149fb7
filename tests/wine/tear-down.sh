#!/usr/bin/env bash
# Ends what set-up.sh started for the Wine prefix in SESSION, whether the tests passed or not,
# and fails if Wine wrote menu entries into the home folder meanwhile:  tear-down.sh SESSION
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
session=$1
[[ -d $session ]] || exit 0

# By the recorded ids, and only while each still is the process that was started:
#   stop NAME COMMAND [--group]
stop() {
    local pid name target
    while read -r pid name; do
        [[ $name == "$1" && $pid != "$$" && $(cat "/proc/$pid/comm" 2>/dev/null) == "$2" ]] || continue
        target=$pid
        [[ ${3:-} == --group ]] && target=-$pid
        kill -- "$target" 2>/dev/null
    done <"$session/processes" 2>/dev/null
    return 0
}
# The watchdog and its wait (unless this is it) first, lest it tear down too; then Wine's server
# with every program of the prefix; then the display.
stop watchdog bash --group
[[ -z ${WINEPREFIX:-} ]] || wineserver -k >/dev/null 2>&1
stop openbox openbox
stop Xvfb Xvfb

status=0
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
