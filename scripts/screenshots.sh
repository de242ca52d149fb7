#!/usr/bin/env bash
# Pictures of every window as a person sees them: the real windows under Xvfb with openbox,
# saved to docs/screenshots/. Extra arguments go to the environment, e.g. QT_SCALE_FACTOR=2.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${SCREENSHOTS:-docs/screenshots}
display=:${SCREENSHOT_DISPLAY:-97}
cmake --preset default
cmake --build --preset default --target screenshot_tour

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display openbox >/dev/null 2>&1 &
sleep 1

env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@" build/default/tools/screenshot_tour "$out"
