#!/usr/bin/env bash
# Builds the Windows program, its tests and its installer with mingw-w64 and runs the tests
# under Wine, in a scratch Wine prefix inside the build folder, on a private X display: Wine needs
# one to create windows. Then installs, starts and uninstalls the installer there.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset windows
cmake --build --preset windows

export WINEPREFIX="$PWD/build/windows/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"

# The first display number with no server on it.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# Without a window manager Wine waits on every window it shows and activates.
openbox >/dev/null 2>&1 &
openbox=$!

# A persistent wineserver, with Wine's own services already up, spares every test program the
# wait for Wine to let go of ctest's output pipe.
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    kill "$openbox" "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
wineserver -k >/dev/null 2>&1 || true
wineserver -p
wineboot --init </dev/null >/dev/null 2>&1
ctest --preset windows
tests/packaging/check-windows-installer.sh build/windows
