#!/usr/bin/env bash
# Sets up the Wine prefix that the Windows tests share, for one ctest run:  set-up.sh SESSION
# A scratch $WINEPREFIX, its registry on disk for the sessions that copy it (in-session.sh), an X
# display of its own with openbox, and a wineserver with Wine's desktop and services that stay up
# between the tests. SESSION, a folder in the build folder, keeps the display's number, what was
# started and the home folder's menu entries as they were; tear-down.sh ends it all and checks
# that Wine wrote no menu entry. The prefix as Wine first booted it stays beside it
# ($WINEPREFIX.booted) for the next run. Nothing else is written outside the build folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
session=$1
: "${WINEPREFIX:?set-up.sh: WINEPREFIX names the prefix to set up}"

# What an interrupted run left running goes first.
"$here/tear-down.sh" "$session" >/dev/null 2>&1 || true
mkdir -p "$session"
"$here/menu-entries.sh" >"$session/menus"
rm -rf "$WINEPREFIX"
[[ -z ${TRIVELL_WINE_SESSIONS:-} ]] || rm -rf "$TRIVELL_WINE_SESSIONS"
# Every process started here is recorded as "PID NAME" for the tear-down. Their output goes
# nowhere: a process that kept this test's output open would keep ctest waiting for it.
started() { echo "$1 $2" >>"$session/processes"; }

# Xvfb picks a free display number itself and tells it on a pipe.
mkfifo "$session/display.fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session/display.fifo" \
    </dev/null >/dev/null 2>&1 &
started $! Xvfb
read -r display <"$session/display.fifo"
rm -f "$session/display.fifo"
echo "$display" >"$session/display"
export DISPLAY=":$display"
# Without a window manager Wine waits on every window it shows and activates.
openbox </dev/null >/dev/null 2>&1 &
started $! openbox

# The prefix, set up. Its server writes the registry to disk only when it ends, and the tests'
# sessions copy it from there: let that server end. Wine's first boot of a prefix takes some 17 s;
# the booted prefix is kept beside it as it was before any test ran, and each run starts from a
# copy of it (a second), booted again whenever Wine, the user or these settings change.
booted=$WINEPREFIX.booted
boot="$(/usr/lib/wine/wine64 --version) $(id -un) ${WINEARCH:-} ${WINEDLLOVERRIDES:-}"
if [[ ! -f $booted.stamp || $(cat "$booted.stamp") != "$boot" ]]; then
    rm -rf "$booted" "$booted.stamp"
    mkdir -p "$booted"
    WINEPREFIX=$booted wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX=$booted wineboot --init </dev/null >/dev/null 2>&1
    WINEPREFIX=$booted wineserver -w
    if ! ls "$booted"/*.reg >/dev/null 2>&1; then
        echo "FAILED: Wine did not write the registry of $booted"
        exit 1
    fi
    echo "$boot" >"$booted.stamp"
fi
wineserver -k >/dev/null 2>&1 || true
cp -a --reflink=auto "$booted" "$WINEPREFIX"
# Then a persistent wineserver, with Wine's own services and desktop up before the tests: started
# by a test program, they would hold ctest's output pipe open to the end. Any window needs Wine's
# desktop, which a program that asks for it starts and leaves running.
wineserver -p </dev/null >/dev/null 2>&1
/usr/lib/wine/wine64 rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
# A command prompt waiting on a pipe keeps those services up between the tests (started again,
# Wine's RPC service took 10 s to time out). The pipe's other end is held by a watchdog, in a
# session of its own, that waits for the ctest that runs this: should ctest end before its
# clean-up test runs (killed, or its terminal closed), the watchdog tears down all the same.
mkfifo "$session/keeper.fifo"
/usr/lib/wine/wine64 cmd.exe <"$session/keeper.fifo" >/dev/null 2>&1 &
setsid bash -c 'echo "$$ watchdog" >>"$1/processes"
                exec 3>"$1/keeper.fifo"
                tail --pid="$2" -f /dev/null
                exec "$3" "$1"' \
    watchdog "$session" "$PPID" "$here/tear-down.sh" </dev/null >/dev/null 2>&1 &
