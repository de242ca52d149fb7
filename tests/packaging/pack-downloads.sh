#!/usr/bin/env bash
# Packs the Windows downloads that the installer checks install: the release as make windows packs
# it, once more to see that it comes out the same, and the next version, built as a release would
# be: from a copy of the sources whose version is one higher, with its own changelog entry (a
# year later, so that its copyright, and with it licence.txt, differs too).
#   pack-downloads.sh SOURCE_DIR BUILD_DIR OUT_DIR
# Runs as the ctest fixture packaging_windows_downloads. The copy and its build stay beside
# OUT_DIR in the build folder, so that the next run builds only what changed.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
out=$3
config=$build/CPackConfig.cmake
setting() { sed -n "s/^set($1 \"\\(.*\\)\")\$/\\1/p" "$config"; }
version=$(setting CPACK_PACKAGE_VERSION)
newer=${version%.*}.$((${version##*.} + 1))
rm -rf "$out"
mkdir -p "$out"
log=$out/pack.log
run() { "$@" >>"$log" 2>&1 || { cat "$log"; exit 1; }; }

# The next version's sources: the files that git knows, their times kept, so that an unchanged
# file is not built again. Built and packed beside the release's packing, with a log of its own.
next_version() {
    local log=$out/pack-next.log
    next=$out/../next-version
    mkdir -p "$next/source"
    (cd "$source_dir" && git ls-files --cached --others --exclude-standard -z |
        xargs -0 cp --parents --preserve=timestamps -t "$next/source")
    sed -i "s/^project(\\(.*\\) VERSION $version /project(\\1 VERSION $newer /" "$next/source/CMakeLists.txt"
    changelog=$next/source/packaging/debian/changelog
    {
        printf 'trivell (%s) unstable; urgency=medium\n\n' "$newer"
        printf '  * The next version, for the installers'"'"' checks.\n\n'
        printf ' -- %s  Mon, 04 Jan 2027 12:00:00 +0000\n\n' "$(sed -n 's/^ -- \(.*>\)  .*/\1/p' "$changelog" | head -n 1)"
        cat "$source_dir/packaging/debian/changelog"
    } >"$changelog.new"
    mv "$changelog.new" "$changelog"
    run sh -c "cd '$next/source' && cmake --preset windows -B '$next/build' -DTRIVELL_BUILD_TESTS=OFF"
    run cmake --build "$next/build" -j 8
    run cpack --config "$next/build/CPackConfig.cmake" -G "NSIS;External" -B "$out/newer"
    grep -q "VERSION $newer " "$next/source/CMakeLists.txt" || { echo "no version $newer"; exit 1; }
}
next_version &
next_pid=$!
# A failure here ends the next version's build too.
trap 'kill "$next_pid" 2>/dev/null || true' EXIT
run cpack --config "$config" -B "$out/release"
run cpack --config "$config" -B "$out/again"
wait "$next_pid"
trap - EXIT
