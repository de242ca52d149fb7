#!/usr/bin/env bash
# Runs a command in a Wine session of its own: a light copy of $WINEPREFIX (its registry, and the
# same drive C), an Xvfb screen of its own with openbox, at Wine's dots per inch (the LogPixels
# setting). Tests that show windows run side by side this way, none taking another's keyboard
# or screen, and each sees the screen it asks for (Wine takes a session's screen from its first
# program):  in-session.sh [--screen WIDTHxHEIGHT] [--dpi DPI] COMMAND [ARGUMENTS...]
set -uo pipefail
screen=1280x1024 dpi=96
while [[ $# -gt 0 ]]; do
    case $1 in
    --screen) screen=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    *) break ;;
    esac
done

# The copy lies in the build folder, beside the prefix (TRIVELL_WINE_SESSIONS, which the prefix's
# fixture sets), and goes when the command ends.
: "${TRIVELL_WINE_SESSIONS:?in-session.sh: TRIVELL_WINE_SESSIONS names the folder for the copies}"
mkdir -p "$TRIVELL_WINE_SESSIONS"
prefix=$(mktemp -d "$TRIVELL_WINE_SESSIONS/session.XXXXXX")
mkdir -p "$prefix/dosdevices"
# With the prefix's time stamp too: without it Wine would set the copy up again, into drive C.
if ! cp "$WINEPREFIX"/*.reg "$WINEPREFIX/.update-timestamp" "$prefix/"; then
    echo "in-session.sh: $WINEPREFIX holds no registry to copy" >&2
    rm -rf "$prefix"
    exit 1
fi
ln -s "$WINEPREFIX/drive_c" "$prefix/drive_c"
ln -s ../drive_c "$prefix/dosdevices/c:"
ln -s / "$prefix/dosdevices/z:"

source "$(dirname "${BASH_SOURCE[0]}")/../../wine/x-session.sh"
start_x_session "$prefix" "$prefix" "$screen"

# One Wine server for the whole session, as the installers' sessions have: otherwise each
# program's server lingers a moment after it, and the next program may meet it as it goes.
wineserver -p >/dev/null 2>&1
# The session's first program: it sets the density the test programs find.
wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
run_in_x_session "$@"
