#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks what a desktop needs is there and valid.
set -euo pipefail
build=$1 app_id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /opt/trivell >/dev/null
share="$root/opt/trivell/share"
failed=0
check() { if "$@"; then echo "ok: $*"; else echo "FAILED: $*"; failed=1; fi; }

check test -x "$root/opt/trivell/bin/trivell"
check test -f "$share/icons/hicolor/16x16/apps/$app_id.png"
check test -f "$share/icons/hicolor/32x32/apps/$app_id.png"
check test -f "$share/icons/hicolor/scalable/apps/$app_id.svg"
check test -f "$share/man/man1/trivell.1.gz"
check desktop-file-validate "$share/applications/$app_id.desktop"
check appstreamcli validate --no-net --pedantic "$share/metainfo/$app_id.metainfo.xml"
# The newest release in the AppStream data is the changelog's.
changelog=$(dirname "$0")/../../packaging/debian/changelog
release="<release version=\"$(dpkg-parsechangelog -l "$changelog" -S Version)\" date=\"$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)\"/>"
check grep -qF "$release" "$share/metainfo/$app_id.metainfo.xml"
exit $failed
