#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks what a desktop needs is there and valid.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /opt/trivell >/dev/null
share="$root/opt/trivell/share"
failed=0
check() { if "$@"; then echo "ok: $*"; else echo "FAILED: $*"; failed=1; fi; }

check test -x "$root/opt/trivell/bin/trivell"
check test -f "$share/icons/hicolor/16x16/apps/com.example.Trivell.png"
check test -f "$share/icons/hicolor/32x32/apps/com.example.Trivell.png"
check test -f "$share/icons/hicolor/scalable/apps/com.example.Trivell.svg"
check desktop-file-validate "$share/applications/com.example.Trivell.desktop"
check appstreamcli validate --no-net --pedantic "$share/metainfo/com.example.Trivell.metainfo.xml"
exit $failed
