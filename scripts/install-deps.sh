#!/usr/bin/env bash
# Installs the Debian packages a make target needs, only when some are missing.
#   scripts/install-deps.sh run|test|format|windows|screenshots|bench
set -euo pipefail

# dpkg-dev's dpkg-parsechangelog reads the releases from the changelog (cmake/Release.cmake).
build=(cmake make g++ qt6-base-dev libgl-dev fonts-liberation dpkg-dev)
# The installers: NSIS, wixl and msibuild for the MSIs, osslsigncode and openssl to sign, faketime
# and strip-nondeterminism so that the same sources give the same packages.
windows=(mingw-w64 g++-mingw-w64-x86-64-posix nsis wixl msitools osslsigncode openssl faketime
    strip-nondeterminism)
# Wine runs the Windows tests; a 64-bit prefix has its 32-bit half (SysWOW64) too.
wine=(wine wine64 wine32:i386 xvfb openbox x11-utils xdotool)
# The Qt face under a window manager, moved from outside.
under_wm=(xvfb openbox x11-utils xdotool wmctrl)
# The signing tests: a PKCS#11 token (SoftHSM, OpenSSL's engine for it and OpenSC's pkcs11-tool)
# and a timestamp authority behind a small Python server; the manifests' check reads YAML; the
# debug file's check reads it with mingw-w64's gdb.
packaging_tests=(softhsm2 libengine-pkcs11-openssl opensc python3 python3-yaml gdb-mingw-w64)
# The screen reader's test: Orca with speech-dispatcher and espeak-ng, its buses, a desktop.
screen_reader=(orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core dbus xvfb openbox
    x11-utils xdotool python3)
# The Linux face under GNOME's and KDE's compositors on Wayland: mutter and its introspection
# data (run from the system's Python), kwin_wayland, Qt's Wayland plugin, and what the fake
# input client is built from; each run has a session bus of its own.
wayland_tests=(mutter gir1.2-mutter-11 python3-gi kwin-wayland qt6-wayland dbus
    plasma-wayland-protocols libwayland-dev libwayland-bin pkg-config util-linux)
tests=(googletest libgtest-dev clang-format-14 clang-tidy-14 cppcheck git "${windows[@]}" "${wine[@]}"
    "${under_wm[@]}" "${packaging_tests[@]}" "${screen_reader[@]}" "${wayland_tests[@]}"
    desktop-file-utils appstream dpkg-dev lintian)
screens=(xvfb openbox x11-utils imagemagick "${windows[@]}" wine wine64)
benches=(valgrind python3 "${windows[@]}" wine wine64 xvfb openbox x11-utils)

case "${1:-}" in
run) wanted=("${build[@]}") ;;
windows) wanted=(cmake make dpkg-dev googletest "${windows[@]}") ;;
test) wanted=("${build[@]}" "${tests[@]}") ;;
format) wanted=(clang-format-14 git) ;;
screenshots) wanted=("${build[@]}" "${screens[@]}") ;;
bench) wanted=("${build[@]}" "${benches[@]}") ;;
*) echo "usage: $0 run|test|format|windows|screenshots|bench" >&2; exit 2 ;;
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
for package in "${missing[@]}"; do
    if [[ $package == *:i386 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${sudo[@]}" dpkg --add-architecture i386
    fi
done
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
