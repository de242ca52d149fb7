#!/usr/bin/env bash
# Packs the Windows downloads that the installer checks install: the release as make windows packs
# it, once more to see that it comes out the same, and a newer version whose files differ from the release's, its trivell.exe with a newer
# version in the MSIs (newer.cmake):  pack-downloads.sh BUILD_DIR OUT_DIR
# Runs as the ctest fixture packaging_windows_downloads, into OUT_DIR in the build folder.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
here=$(cd "$(dirname "$0")" && pwd)
config=$build/CPackConfig.cmake
setting() { sed -n "s/^set($1 \"\\(.*\\)\")\$/\\1/p" "$config"; }
title=$(setting CPACK_PACKAGE_NAME)
version=$(setting CPACK_PACKAGE_VERSION)
newer=${version%.*}.$((${version##*.} + 1))
rm -rf "$out"
pack() { cpack --config "$config" -B "$out/$1" "${@:2}" >"$out/$1.log" 2>&1 || { cat "$out/$1.log"; exit 1; }; }
mkdir -p "$out"
pack release
pack again
pack newer -G "NSIS;External" -R "$newer" -D "CPACK_PACKAGE_FILE_NAME=$title-$newer-win64" \
    -D "CPACK_PRE_BUILD_SCRIPTS=$(setting CPACK_PRE_BUILD_SCRIPTS);$here/newer.cmake" \
    -D "CPACK_TRIVELL_PROGRAM_VERSION=$newer.0"
