#!/usr/bin/env bash
# Builds the Windows installer, installs it silently under Wine, checks the files, the Start-menu
# entry and the uninstaller's registration, starts the installed program and ends it, then
# uninstalls silently and checks that nothing is left:  check-windows-installer.sh BUILD_DIR
# Runs inside windows-tests.sh: a Wine prefix, a wineserver and an X display are set up.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
check() { if "$@" >/dev/null 2>&1; then echo "ok: $*"; else echo "FAILED: $*"; failed=1; fi; }

cpack --config "$build/CPackConfig.cmake" -B "$out" -G NSIS >/dev/null
installer=$(ls "$out"/*.exe)
check test -n "$installer"

programs=$(winepath -u 'C:\Program Files')
menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Trivell'
wine "$installer" /S </dev/null >/dev/null 2>&1
check test -f "$programs/Trivell/bin/trivell.exe"
check test -f "$programs/Trivell/Uninstall.exe"
check test -f "$menu/Trivell/Trivell.lnk"
check wine reg query "$uninstall_key" /v UninstallString

# The installed program starts, shows its start page, and ends on the start page's Exit.
/usr/lib/wine/wine64 "$programs/Trivell/bin/trivell.exe" </dev/null >/dev/null 2>&1 &
program=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Startpage$' 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
done
check test -n "$window"
if [[ -n "$window" ]]; then
    xdotool windowactivate --sync "$window" key --window "$window" alt+x 2>/dev/null || true
fi
ended=no
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || { ended=yes; break; }
    sleep 0.1
done
check test "$ended" = yes
kill "$program" 2>/dev/null || true

wine "$programs/Trivell/Uninstall.exe" /S </dev/null >/dev/null 2>&1
# The uninstaller copies itself away and returns at once; give its copy a moment.
for _ in $(seq 100); do [[ -e "$programs/Trivell" ]] || break; sleep 0.1; done
check test ! -e "$programs/Trivell"
check test ! -e "$menu/Trivell"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    echo "FAILED: the uninstaller is still registered"; failed=1
else
    echo "ok: the uninstaller's registration is gone"
fi
exit $failed
