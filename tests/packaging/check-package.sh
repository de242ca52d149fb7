#!/usr/bin/env bash
# Builds the Debian package from the build folder, checks its contents and has lintian judge it.
set -euo pipefail
build=$1 app_id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb")
failed=0
for path in ./usr/bin/trivell \
    ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/$app_id.png \
    ./usr/share/icons/hicolor/32x32/apps/$app_id.png \
    ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    ./usr/share/man/man1/trivell.1.gz \
    ./usr/share/doc/trivell/copyright \
    ./usr/share/doc/trivell/changelog.gz \
    ./usr/share/lintian/overrides/trivell; do
    if grep -q " $path\$" <<<"$contents"; then echo "ok: $path"; else echo "FAILED: $path missing"; failed=1; fi
done
dpkg-deb -f "$deb" Package Version Depends Recommends
# Qt's Wayland plugin, for the native path on a Wayland desktop.
if [[ ", $(dpkg-deb -f "$deb" Recommends), " == *", qt6-wayland, "* ]]; then
    echo "ok: recommends qt6-wayland"
else
    echo "FAILED: qt6-wayland not recommended"
    failed=1
fi

check_lintian() {
    if report=$(lintian --info --pedantic --fail-on error,warning,info,pedantic "$@" "$deb" \
        2> >(grep -v "root privileges" >&2)); then
        echo "ok: lintian --info --pedantic"
    else
        echo "FAILED: lintian --info --pedantic"
        failed=1
    fi
    [[ -z "$report" ]] || echo "$report"
}
# No tag at all, the overrides (packaging/debian/lintian-overrides) aside.
check_lintian

exit $failed
