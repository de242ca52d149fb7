#!/usr/bin/env bash
# Builds the Windows program, its tests and its installers with mingw-w64 and runs the tests
# under Wine, in a scratch Wine prefix inside the build folder, on an X display of its own: Wine
# needs one to create windows. Then packs the installers and checks them there. Nothing is
# written outside the build folder: Wine makes no menu entries in the home folder.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset windows
cmake --build --preset windows

export WINEPREFIX="$PWD/build/windows/wineprefix"
export WINEDEBUG=-all
# No .NET or Gecko installs, and no desktop entries for what the installers put in the Start menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
menus_before=$(find "${XDG_DATA_HOME:-$HOME/.local/share}/applications" \
    "${XDG_CONFIG_HOME:-$HOME/.config}/menus" -path '*wine*' 2>/dev/null | sort || true)

# Xvfb picks a free display number itself and tells it on a pipe.
pipe=build/windows/display.fifo
rm -f "$pipe"
mkfifo "$pipe"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$pipe" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$pipe"
rm -f "$pipe"
export DISPLAY=":$display"
# Without a window manager Wine waits on every window it shows and activates.
openbox >/dev/null 2>&1 &
openbox=$!

cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    kill "$openbox" "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
# The prefix, set up. Its server writes the registry to disk only when it ends, and the tests'
# sessions copy it from there: let that server end.
wineserver -k >/dev/null 2>&1 || true
wineboot --init </dev/null >/dev/null 2>&1
wineserver -w
if ! ls "$WINEPREFIX"/*.reg >/dev/null 2>&1; then
    echo "FAILED: Wine did not write the registry of $WINEPREFIX"
    exit 1
fi
# Then a persistent wineserver, with Wine's own services and desktop up before the tests: started
# by a test program, they would hold ctest's output pipe open to the end. A command prompt waiting
# on a pipe that this script holds keeps those services up between the tests (started again,
# Wine's RPC service took 10 s to time out); it ends with the script.
wineserver -p
# Any window needs Wine's desktop, which a program that asks for it starts and leaves running.
/usr/lib/wine/wine64 rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
mkfifo "$pipe"
/usr/lib/wine/wine64 cmd.exe <"$pipe" >/dev/null 2>&1 &
exec {keeper}>"$pipe"
rm -f "$pipe"
ctest --preset windows --parallel "$(nproc)"
status=0
tests/packaging/check-windows-installer.sh build/windows || status=$?

menus_after=$(find "${XDG_DATA_HOME:-$HOME/.local/share}/applications" \
    "${XDG_CONFIG_HOME:-$HOME/.config}/menus" -path '*wine*' 2>/dev/null | sort || true)
if [[ $menus_after != "$menus_before" ]]; then
    echo "FAILED: Wine wrote menu entries into the home folder:"
    comm -13 <(echo "$menus_before") <(echo "$menus_after")
    status=1
fi
exit $status
