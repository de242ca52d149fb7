#!/usr/bin/env bash
# Start-up and memory of the Windows program under Wine against a bare Win32 window with the
# same controls, one start of each in turn (scripts/interleaved.py), as a Markdown report. An
# idle Wine program keeps Wine's services up throughout, so that both sides start as beside a
# running Wine program.
set -euo pipefail
cd "$(dirname "$0")/.."
# As many compiles at once as the machine has processors, unless the caller says otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

cmake --preset windows >/dev/null
cmake --build --preset windows --target benchmarks_win32 >/dev/null
bin=build/windows/bench/win32
runs=${TRIVELL_BENCH_RUNS:-100}

export WINEPREFIX=$(mktemp -d) WINEDEBUG=-all WINEARCH=win64
# Xvfb picks a free display number itself and tells it on a pipe.
mkfifo "$WINEPREFIX/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WINEPREFIX/display" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$WINEPREFIX/display"
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
openbox=$!
wineboot --init </dev/null >/dev/null 2>&1
/usr/lib/wine/wine64 $bin/bench_win32_idle.exe </dev/null >/dev/null 2>&1 &
idle=$!
cleanup() {
    kill $idle $openbox $xvfb 2>/dev/null || true
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
sleep 2

echo "## Windows: start-up under Wine, exec to the painted start page"
echo
scripts/interleaved.py --runs "$runs" --runner /usr/lib/wine/wine64 --title "Wine start-up" \
    "Trivell (Win32)" $bin/bench_win32_startuptrivell.exe "bare Win32" $bin/bench_win32_startupbare.exe
