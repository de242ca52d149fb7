#!/usr/bin/env bash
# Lints every C++ file of the repository with cppcheck: its warnings, performance and
# portability checks, with Qt's and GoogleTest's macros known. A finding that is wrong is
# suppressed where it stands, with the reason. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
generated=${1:-build/test/generated} # the build's generated headers (trivell/Identity.h)
exec cppcheck --enable=warning,performance,portability --std=c++20 --library=qt \
    --library=googletest --inline-suppr --error-exitcode=1 --quiet \
    -I . -I "$generated" core text sysinfo ui app tests tools bench
