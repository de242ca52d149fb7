#!/usr/bin/env bash
# trivell.exe starts on Windows 7: it imports only from Windows' own DLLs that Windows 7 has, and
# none of the functions Windows 8 or 10 added (the dpi functions are looked up when it runs).
#   check-imports.sh OBJDUMP PROGRAM
set -euo pipefail
objdump=$1 program=$2
imports=$("$objdump" -p "$program")

allowed='^(ADVAPI32|COMCTL32|GDI32|KERNEL32|msvcrt|USER32)\.dll$'
failed=0
while read -r dll; do
    if ! [[ $dll =~ $allowed ]]; then
        echo "FAILED: imports from $dll"
        failed=1
    fi
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$imports")

newer=(GetDpiForWindow GetDpiForSystem AdjustWindowRectExForDpi GetSystemMetricsForDpi
    SystemParametersInfoForDpi SetThreadDpiAwarenessContext SetProcessDpiAwarenessContext
    GetThreadDpiAwarenessContext GetWindowDpiAwarenessContext EnableNonClientDpiScaling
    GetDpiForMonitor SetProcessDpiAwareness GetSystemDpiForProcess)
for function in "${newer[@]}"; do
    if grep -qw "$function" <<<"$imports"; then
        echo "FAILED: imports $function, which Windows 7 lacks"
        failed=1
    fi
done
[[ $failed == 0 ]] && echo "ok: only Windows 7's own DLLs and functions are imported"
exit $failed
