#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its contents.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb")
failed=0
for path in ./usr/bin/trivell \
    ./usr/share/applications/com.example.Trivell.desktop \
    ./usr/share/metainfo/com.example.Trivell.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/com.example.Trivell.png \
    ./usr/share/icons/hicolor/32x32/apps/com.example.Trivell.png \
    ./usr/share/icons/hicolor/scalable/apps/com.example.Trivell.svg; do
    if grep -q " $path\$" <<<"$contents"; then echo "ok: $path"; else echo "FAILED: $path missing"; failed=1; fi
done
dpkg-deb -f "$deb" Package Version Depends
exit $failed
