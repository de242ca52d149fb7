#!/usr/bin/env bash
# Installs the Debian packages a make target needs, only when some are missing.
#   scripts/install-deps.sh run|test|screenshots|bench
set -euo pipefail

build=(cmake make g++ qt6-base-dev libgl-dev fonts-liberation)
tests=(googletest libgtest-dev mingw-w64 g++-mingw-w64-x86-64-posix wine wine64
    desktop-file-utils appstream dpkg-dev lintian xvfb openbox x11-utils xdotool)
screens=(xvfb openbox x11-utils)
benches=(valgrind hyperfine python3)

case "${1:-}" in
run) wanted=("${build[@]}") ;;
test) wanted=("${build[@]}" "${tests[@]}") ;;
screenshots) wanted=("${build[@]}" "${screens[@]}") ;;
bench) wanted=("${build[@]}" "${benches[@]}") ;;
*) echo "usage: $0 run|test|screenshots|bench" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
