#!/usr/bin/env bash
# Runs a command in a Wine prefix and X screen of its own, so that installer scenarios run side by
# side without seeing each other's installations, entries, temporary files or windows:
#   installer-session.sh WORK_DIR COMMAND [ARGUMENTS...]
# The prefix is a copy of $WINEPREFIX (the one the tests share, set up by tests/wine/set-up.sh)
# in WORK_DIR, a folder in the build folder: its registry copied, drive C linked file by file
# (Wine's own files are only read; what an installer writes is new), its .ini files copied as
# Wine rewrites them. WORK_DIR is removed afterwards.
set -uo pipefail
work=$1
shift
rm -rf "$work"
mkdir -p "$work/prefix/dosdevices"
prefix=$work/prefix
if ! cp "$WINEPREFIX"/*.reg "$WINEPREFIX/.update-timestamp" "$prefix/"; then
    echo "installer-session.sh: $WINEPREFIX holds no registry to copy" >&2
    exit 1
fi
cp -al "$WINEPREFIX/drive_c" "$prefix/drive_c"
for file in "$prefix"/drive_c/windows/*.ini; do
    [[ -f $file ]] && cp --remove-destination "$WINEPREFIX/drive_c/windows/${file##*/}" "$file"
done
ln -s ../drive_c "$prefix/dosdevices/c:"
ln -s / "$prefix/dosdevices/z:"

source "$(dirname "${BASH_SOURCE[0]}")/../wine/x-session.sh"
start_x_session "$work" "$prefix" 1280x1024
# The prefix's own server, kept up for the whole scenario: its programs start beside a running
# Wine, and it writes the registry when it ends.
wineserver -p >/dev/null 2>&1
run_in_x_session "$@"
