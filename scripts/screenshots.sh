#!/usr/bin/env bash
# Pictures of every window as a person sees them: the real windows under Xvfb with openbox,
# saved to docs/screenshots/, and two of them again at twice the pixel density.
set -euo pipefail
cd "$(dirname "$0")/.."
# As many compiles at once as the machine has processors, unless the caller says otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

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

# The Windows program's windows, under Wine with openbox: docs/screenshots/windows-*.png, and
# question 1 on a laptop's 1366 x 768 screen at 120 dots per inch, scrolled to its buttons.
cmake --preset windows >/dev/null
cmake --build --preset windows --target screenshot_tour_win32 >/dev/null
bitmaps=$(mktemp -d)
trap 'rm -rf "$scaled" "$bitmaps"' EXIT
# wine_tour SCREEN DPI [--scrolled]
wine_tour() {
    local prefix
    prefix=$(mktemp -d)
    (
        # in-session.sh makes its copy of the prefix there.
        export WINEPREFIX=$prefix/prefix TRIVELL_WINE_SESSIONS=$prefix/sessions
        export WINEDEBUG=-all WINEARCH=win64
        export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
        wineboot --init </dev/null >/dev/null 2>&1
        wineserver -k >/dev/null 2>&1 || true
        tests/ui/win32/in-session.sh --screen "$1" --dpi "$2" /usr/lib/wine/wine64 \
            build/windows/tools/screenshot_tour_win32.exe "$(winepath -w "$bitmaps")" "${@:3}" \
            >/dev/null 2>&1
        wineserver -k >/dev/null 2>&1 || true
    )
    rm -rf "$prefix"
}
wine_tour 1280x1024 96
wine_tour 1366x768 120 --scrolled
mv "$bitmaps/windows-scrolled-question-1.bmp" "$bitmaps/windows-1366x768-120dpi-question-1.bmp"
for bitmap in "$bitmaps"/windows-*.bmp; do
    picture="$out/$(basename "${bitmap%.bmp}").png"
    convert "$bitmap" "$picture"
    echo "$picture"
done
