#!/usr/bin/env bash
# Lints the repository's C++ files of one build as that build compiles them (its
# compile_commands.json): with cppcheck, its warning, performance and portability checks with Qt's
# and GoogleTest's macros known, and with clang-tidy 14, the checks of .clang-tidy, but for the
# files in the FOLDERs given (those another build's lint runs clang-tidy on). The native and the
# mingw-w64 build are each linted, by a test of their own. A finding that is wrong is suppressed
# where it stands, with the reason. Fails on any finding.
#   scripts/lint.sh BUILD_FOLDER CXX_COMPILER [FOLDER...]
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
compiler=$2
lint=$build/lint
jobs=$(nproc)

tidy=$(command -v clang-tidy-14 || true)
if [[ -z $tidy ]]; then
    echo "clang-tidy-14 is not installed" >&2
    exit 2
fi
"$source/scripts/lint-database.py" "$source" "$build" "$lint" "${@:3}"

# The mingw-w64 build: cppcheck takes Windows' type sizes, and clang its target and mingw-w64's
# C++ library (the compiler's own C++ include folders).
cppcheck_platform=()
tidy_arguments=()
if [[ $("$compiler" -dumpmachine) == *mingw32* ]]; then
    cppcheck_platform=(--platform=win64)
    tidy_arguments=(--extra-arg="--target=$("$compiler" -dumpmachine)")
    while read -r folder; do
        [[ $folder == */c++* ]] && tidy_arguments+=(--extra-arg="-isystem$folder")
    done < <("$compiler" -E -x c++ -v - </dev/null 2>&1 | sed -n '/<\.\.\.> search starts/,/^End/p')
fi

status=0
cppcheck --enable=warning,performance,portability --std=c++20 --library=qt --library=googletest \
    "${cppcheck_platform[@]}" --inline-suppr --error-exitcode=1 --quiet -j "$jobs" \
    --project="$lint/cppcheck/compile_commands.json" || status=1

# One clang-tidy a file, as many at once as there are processors; a file's findings come out
# together, without clang-tidy's counts of the warnings it left out. A file that passed before
# on the same input (itself and its headers, as the preprocessor gives them, with the same
# arguments and checks) is not linted again.
headers="^$source/(core|text|sysinfo|ui|app|tests|tools|bench)/"
TRIVELL_TIDY_VERSION=$("$tidy" --version)
export TRIVELL_TIDY_VERSION
counts='^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$'
python3 -c 'import json, sys; print("\n".join(e["file"] for e in json.load(open(sys.argv[1]))))' \
    "$lint/clang-tidy/compile_commands.json" |
    xargs -P "$jobs" -I '{}' bash -c 'found=$("${@:2}" "{}" 2>&1) || {
        grep -Ev "$1" <<<"$found"; exit 1; }' tidy "$counts" \
        "$source/scripts/tidy-cached.py" "$lint/clang-tidy" "$lint/clang-tidy-passed" \
        "$source/.clang-tidy" -- \
        "$tidy" -p "$lint/clang-tidy" --quiet --header-filter="$headers" "${tidy_arguments[@]}" ||
    status=1
exit $status
