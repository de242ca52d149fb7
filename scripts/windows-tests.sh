#!/usr/bin/env bash
# Builds the toolkit-free parts for Windows with mingw-w64 and runs their tests under Wine,
# in a scratch Wine prefix inside the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset windows
cmake --build --preset windows

export WINEPREFIX="$PWD/build/windows/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
mkdir -p "$WINEPREFIX"

# A persistent wineserver, with Wine's own services already up, spares every test program the
# wait for Wine to let go of ctest's output pipe.
wineserver -k >/dev/null 2>&1 || true
wineserver -p
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wineboot --init </dev/null >/dev/null 2>&1
ctest --preset windows
