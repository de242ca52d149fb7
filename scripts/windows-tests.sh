#!/usr/bin/env bash
# Builds the Windows program, its tests and its installers with mingw-w64 and runs the tests
# under Wine, the installers' too. ctest sets up the scratch Wine prefix in the build folder and
# its X display first, and takes them down after the last test (the wine_prefix fixture,
# cmake/WinePrefix.cmake). Nothing is written outside the build folder: Wine makes no menu
# entries in the home folder, and the tear-down fails the run if it finds any.
set -euo pipefail
cd "$(dirname "$0")/.."
# As many compiles at once as the machine has processors, unless the caller says otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

cmake --preset windows
cmake --build --preset windows-tests
ctest --preset windows --parallel "$(nproc)"
