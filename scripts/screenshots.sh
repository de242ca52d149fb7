#!/usr/bin/env bash
# Pictures of every window as a person sees them: the real windows under Xvfb with openbox,
# saved to docs/screenshots/, and two of them again at twice the pixel density.
set -euo pipefail
cd "$(dirname "$0")/.."

out=docs/screenshots
cmake --preset default
cmake --build --preset default --target screenshot_tour

# tour DISPLAY SCREEN FOLDER [VARIABLE=VALUE ...]
tour() {
    local display=$1 screen=$2 folder=$3
    shift 3
    Xvfb "$display" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
    DISPLAY=$display openbox >/dev/null 2>&1 &
    sleep 1
    env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@" build/default/tools/screenshot_tour "$folder"
    kill $xvfb 2>/dev/null || true
    wait $xvfb 2>/dev/null || true
}

tour :97 1024x768x24 "$out"

scaled=$(mktemp -d)
trap 'rm -rf "$scaled"' EXIT
tour :98 2048x1536x24 "$scaled" QT_SCALE_FACTOR=2 >/dev/null
cp "$scaled/question-6-answered.png" "$out/scaled-2x-question-6.png"
cp "$scaled/about.png" "$out/scaled-2x-about.png"
echo "$out/scaled-2x-question-6.png"
echo "$out/scaled-2x-about.png"

# The Windows program's windows, under Wine with openbox: docs/screenshots/windows-*.png.
cmake --preset windows >/dev/null
cmake --build --preset windows --target screenshot_tour_win32 >/dev/null
wine_prefix=$(mktemp -d)
bitmaps=$(mktemp -d)
trap 'rm -rf "$scaled" "$wine_prefix" "$bitmaps"' EXIT
Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display :99 >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=:99 openbox >/dev/null 2>&1 &
(
    export DISPLAY=:99 WINEPREFIX=$wine_prefix WINEDEBUG=-all WINEARCH=win64
    wineboot --init </dev/null >/dev/null 2>&1
    /usr/lib/wine/wine64 build/windows/tools/screenshot_tour_win32.exe "$(winepath -w "$bitmaps")" \
        >/dev/null 2>&1
    wineserver -k >/dev/null 2>&1 || true
)
kill $xvfb 2>/dev/null || true
for bitmap in "$bitmaps"/windows-*.bmp; do
    picture="$out/$(basename "${bitmap%.bmp}").png"
    convert "$bitmap" "$picture"
    echo "$picture"
done
