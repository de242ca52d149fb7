#!/usr/bin/env bash
# Formats every C++ file of the repository with its .clang-format, or with --check shows where
# the files differ from it and fails. One clang-format for everyone: Debian 12's, version 14.
#   scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z $formatter ]]; then
    echo "clang-format (Debian's clang-format-14) is not installed" >&2
    exit 2
fi
if ! "$formatter" --version | grep -q 'version 14\.'; then
    echo "$formatter is not clang-format 14: $("$formatter" --version)" >&2
    exit 2
fi

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if [[ ${1:-} == --check ]]; then
    # One clang-format for every file: each place that differs is an error.
    if ! "$formatter" --style=file --dry-run -Werror "${files[@]}"; then
        echo "not formatted: run make format" >&2
        exit 1
    fi
else
    "$formatter" --style=file -i "${files[@]}"
fi
