#!/usr/bin/env bash
# Builds the Windows program, its tests and its installers with mingw-w64 and runs the tests
# under Wine, the installers' too:  windows-tests.sh [build|run]  (both when not said; `make test`
# builds first and runs them beside the native tests, scripts/test.sh). ctest sets up the scratch
# Wine prefix in the build folder and its X display first, and takes them down after the last
# test (the wine_prefix fixture, cmake/WinePrefix.cmake). Nothing is written outside the build
# folder: Wine makes no menu entries in the home folder, and the tear-down fails the run if it
# finds any.
set -euo pipefail
cd "$(dirname "$0")/.."
# As many compiles at once as the machine has processors, unless the caller says otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
what=${1:-all}

if [ "$what" != run ]; then
    cmake --preset windows
    cmake --build --preset windows-tests
fi
# The Windows tests mostly wait on Wine and on their windows: their times add up to about the
# same on two processors as on fifteen. So at least 4 run at a time, even on a small machine
# (8 on two processors, beside the native tests, left Wine's windows too slow for their waits).
jobs=$(nproc)
[ "$jobs" -ge 4 ] || jobs=4
if [ "$what" != build ]; then
    exec ctest --preset windows --parallel "$jobs"
fi
