#!/usr/bin/env bash
# Runs a Windows test program on each screen of the table below, as laptops, netbooks and
# desktops have them: Xvfb's screen size with a window manager of its own, at Wine's dots per
# inch (the LogPixels setting):  on-screens.sh PROGRAM [ARGUMENTS...]
# Wine takes the screen's size from its first program, so each screen gets a Wine session of
# its own: a light copy of $WINEPREFIX (its registry, and the same drive C). The screens run side
# by side.
set -uo pipefail

table=(
    1024x600@96 800x600@96 1024x768@96 1280x1024@96
    1366x768@120 1280x720@120 1280x800@120
    1536x864@144 1366x768@144 1280x800@144 1920x1080@144
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_on() { # SCREEN DPI PROGRAM...
    local screen=$1 dpi=$2 prefix="$work/$1@$2"
    shift 2
    mkdir -p "$prefix/dosdevices"
    cp "$WINEPREFIX"/*.reg "$prefix/"
    ln -s "$WINEPREFIX/drive_c" "$prefix/drive_c"
    ln -s ../drive_c "$prefix/dosdevices/c:"
    ln -s / "$prefix/dosdevices/z:"
    # Xvfb picks a free display number itself and tells it on a pipe.
    local pipe="$prefix/display"
    mkfifo "$pipe"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$pipe" >/dev/null 2>&1 &
    local xvfb=$! display
    read -r display <"$pipe"
    export DISPLAY=":$display" WINEPREFIX="$prefix"
    openbox >/dev/null 2>&1 &
    local openbox=$!
    wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    /usr/lib/wine/wine64 "$@"
    local status=$?
    wineserver -k >/dev/null 2>&1
    kill "$openbox" "$xvfb" 2>/dev/null
    wait "$openbox" "$xvfb" 2>/dev/null
    return $status
}

for row in "${table[@]}"; do
    (run_on "${row%@*}" "${row#*@}" "$@" >"$work/$row.log" 2>&1; echo $? >"$work/$row.status") &
done
wait

failed=0
for row in "${table[@]}"; do
    echo "== ${row%@*} at ${row#*@} dpi"
    cat "$work/$row.log"
    [[ $(cat "$work/$row.status") == 0 ]] || { echo "FAILED on ${row%@*} at ${row#*@} dpi"; failed=1; }
done
exit $failed
