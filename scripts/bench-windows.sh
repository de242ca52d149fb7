#!/usr/bin/env bash
# Start-up and memory of the Windows program under Wine against a bare Win32 window with the
# same controls, in one interleaved run, as a Markdown report. An idle Wine program keeps Wine's
# services up throughout, so that both sides start as beside a running Wine program.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset windows >/dev/null
cmake --build --preset windows --target benchmarks_win32 >/dev/null
bin=build/windows/bench/win32
runs=${TRIVELL_BENCH_RUNS:-30}

export WINEPREFIX=$(mktemp -d) WINEDEBUG=-all WINEARCH=win64
Xvfb :96 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display :96 >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=:96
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

# run PROGRAM: prints "milliseconds peak_kib" for one start, exec to the painted window's exit.
run() {
    local start end peak
    start=$(date +%s%N)
    peak=$(/usr/lib/wine/wine64 "$1" 2>/dev/null | sed -n 's/peak_working_set_kib //p')
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $peak"
}

for _ in 1 2 3; do run $bin/bench_win32_startuptrivell.exe >/dev/null; run $bin/bench_win32_startupbare.exe >/dev/null; done
: >build/windows/bench-trivell.txt
: >build/windows/bench-bare.txt
for _ in $(seq "$runs"); do
    run $bin/bench_win32_startuptrivell.exe >>build/windows/bench-trivell.txt
    run $bin/bench_win32_startupbare.exe >>build/windows/bench-bare.txt
done

python3 - build/windows/bench-trivell.txt build/windows/bench-bare.txt "$runs" <<'PY'
import statistics, sys
def load(path):
    rows = [line.split() for line in open(path) if line.strip()]
    return [int(r[0]) / 1000 for r in rows], [int(r[1]) for r in rows]
t_ms, t_kib = load(sys.argv[1])
b_ms, b_kib = load(sys.argv[2])
runs = sys.argv[3]
print("## Windows: start-up under Wine, exec to the painted start page")
print()
print("| | Trivell (Win32) | bare Win32 | ratio |")
print("|---|---:|---:|---:|")
tm, bm = statistics.median(t_ms), statistics.median(b_ms)
print(f"| wall time, median of {runs}, interleaved | {tm:.1f} ms | {bm:.1f} ms | {tm / bm:.2f} |")
tk, bk = statistics.median(t_kib), statistics.median(b_kib)
print(f"| peak working set, median | {tk} KiB | {bk} KiB | {tk / bk:.2f} |")
PY
