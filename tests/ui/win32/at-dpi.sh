#!/usr/bin/env bash
# Runs a Windows test program with Wine's screen set to DPI dots per inch (the LogPixels setting
# winecfg changes), and sets it back to 96 afterwards:  at-dpi.sh DPI PROGRAM [ARGUMENTS...]
set -uo pipefail
dpi=$1
shift
key='HKCC\Software\Fonts'
wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
/usr/lib/wine/wine64 "$@"
status=$?
wine reg add "$key" /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
exit $status
