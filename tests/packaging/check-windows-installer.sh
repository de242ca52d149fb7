#!/usr/bin/env bash
# Packs the Windows downloads from the build folder, the release and a newer version, and checks
# them under Wine: signatures, checksums and reproducibility; the NSIS installer's install, its
# Apps & features entry in the 64-bit view, upgrades with a running copy (silently refused,
# interactively after the user closed it), the Run Trivell of its last page, uninstall and
# leftovers; both MSIs' install, upgrade, refused downgrade and uninstall.
#   check-windows-installer.sh BUILD_DIR
# Runs inside windows-tests.sh: a Wine prefix, a wineserver and an X display are set up.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
wine64=/usr/lib/wine/wine64
out=$(mktemp -d)
program_pid=""
cleanup() {
    [[ -z $program_pid ]] || kill "$program_pid" 2>/dev/null || true
    xdotool keyup Alt_L Alt_R x Return 2>/dev/null || true
    rm -rf "$out"
}
trap cleanup EXIT
failed=0
check() { if "$@" >/dev/null 2>&1; then echo "ok: $*"; else echo "FAILED: $*"; failed=1; fi; }
fail() { echo "FAILED: $*"; failed=1; }
pass() { echo "ok: $*"; }

config=$build/CPackConfig.cmake
setting() { sed -n "s/^set($1 \"\\(.*\\)\")\$/\\1/p" "$config"; }
title=$(setting CPACK_PACKAGE_NAME)
maker=$(setting CPACK_PACKAGE_VENDOR)
homepage=$(setting CPACK_TRIVELL_HOMEPAGE)
version=$(setting CPACK_PACKAGE_VERSION)
newer=${version%.*}.$((${version##*.} + 1))
sign=$(setting CPACK_TRIVELL_SIGN)

# The release as make windows packs it, once more to see that it comes out the same, and a newer
# version whose trivell.exe differs from the release's.
pack() { cpack --config "$config" -B "$out/$1" "${@:2}" >/dev/null; }
pack release
pack again
pack newer -G "NSIS;External" -R "$newer" -D "CPACK_PACKAGE_FILE_NAME=$title-$newer-win64" \
    -D "CPACK_PRE_BUILD_SCRIPTS=$(setting CPACK_PRE_BUILD_SCRIPTS);$here/newer.cmake"
base=$out/release/$title-$version-win64
next=$out/newer/$title-$newer-win64
downloads=("$base.exe" "$base.msi" "$base-user.msi" "$base.zip")

# --- The downloads: checksums, signatures, resources, the same bytes each time ----------------
listed=$(cd "$out/release" && ls -p | grep -v /)
wanted=$(for file in "${downloads[@]}"; do basename "$file"; basename "$file.sha256"; done | sort)
if [[ $listed == "$wanted" ]]; then
    pass "the downloads are the four packages, each with its .sha256"
else
    fail "the downloads are:" $listed
fi
for file in "${downloads[@]}"; do
    check sh -c "cd '$out/release' && sha256sum --check --status '$(basename "$file").sha256'"
    check cmp "$file" "$out/again/$(basename "$file")"
done
unzip -q "$base.zip" -d "$out/zip"
released_program=$out/zip/$title-$version-win64/bin/trivell.exe
check "$sign" --verify "$base.exe" "$base.msi" "$base-user.msi" "$released_program"
check "$sign" --verify "$build/app/trivell.exe"
# The check itself: a file changed after signing fails it.
cp "$base.exe" "$out/tampered.exe"
printf 'X' | dd of="$out/tampered.exe" bs=1 seek=4096 conv=notrunc status=none
if "$sign" --verify "$out/tampered.exe" 2>/dev/null; then fail "a changed file passes"; else pass "a changed file fails the signature check"; fi
strings -el "$base.exe" >"$out/installer-strings"
check grep -qx "$version" "$out/installer-strings"
check grep -qx "Copyright .* $maker" "$out/installer-strings"
check grep -Eq "<dpiAware[^>]*>true</dpiAware>" <(strings "$base.exe")
newer_program=$out/newer-program.exe
msiextract -C "$out/newer-msi" "$next.msi" >/dev/null
cp "$(find "$out/newer-msi" -name trivell.exe)" "$newer_program"
if cmp -s "$released_program" "$newer_program"; then fail "the newer trivell.exe is not another file"; fi

# --- Helpers ----------------------------------------------------------------------------------
programs=$(winepath -u 'C:\Program Files')
folder() { winepath -u "$($wine64 cmd /c echo "$1" | tr -d '\r')"; }
local_app_data=$(folder %LOCALAPPDATA%)
temp=$(folder %TEMP%)
menus=("$(folder %ProgramData%)/Microsoft/Windows/Start Menu" "$(folder %APPDATA%)/Microsoft/Windows/Start Menu")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
nsis_key="$uninstall_key\\$title"

# "TYPE VALUE" of a registry value, in the 64-bit view unless a view is given.
registry() {
    $wine64 reg query "$1" /v "$2" "/reg:${3:-64}" 2>/dev/null | tr -d '\r' |
        sed -n "s/^    $2    \\(REG_[A-Z_]*\\)    \\(.*\\)\$/\\1 \\2/p"
}
has_key() { $wine64 reg query "$1" "/reg:${2:-64}" >/dev/null 2>&1; }
shortcuts() { find "${menus[@]}" -iname "*$title*" 2>/dev/null | sort; }
# Processes of this prefix whose command line matches.
wine_pids() {
    local pid
    for pid in $(pgrep -f "$1" || true); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$pid"
    done
}
wait_gone() { for _ in $(seq 300); do [[ -z $(wine_pids "$1") ]] && return 0; sleep 0.1; done; return 1; }
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
wait_window() {
    for _ in $(seq 200); do
        [[ -n $(window "$1") ]] && return 0
        sleep 0.1
    done
    return 1
}
# Keys go through XTEST to the activated window, so that a window that goes away cannot leave
# one held down.
press() {
    local id
    id=$(window "$1")
    [[ -n $id ]] && xdotool windowactivate --sync "$id" key --delay 50 "$2" 2>/dev/null
}
start_program() {
    $wine64 "$1" </dev/null >/dev/null 2>&1 &
    program_pid=$!
    wait_window '^Startpage$'
}
# Ends the running copy as a user does, with the start page's Exit.
end_program() {
    press '^Startpage$' alt+x || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    wait_gone 'bin.trivell\.exe'
}
# Everything under the Uninstall and Installer keys and the user's keys that names the program.
registry_mentions() {
    local key view
    for key in 'HKLM\Software\Microsoft\Windows\CurrentVersion' 'HKLM\Software\Classes\Installer' HKCU; do
        for view in 64 32; do
            $wine64 reg export "$key" "$(winepath -w "$out/export.reg")" /y "/reg:$view" >/dev/null 2>&1 || continue
            iconv -f UTF-16LE -t UTF-8 "$out/export.reg" | grep -ic -e "$title" -e "$maker" || true
        done
    done | awk '{ sum += $1 } END { print sum + 0 }'
}
temp_before=$(ls -A "$temp")
installer_cache=$(winepath -u 'C:\windows\Installer')
cache_before=$(ls -A "$installer_cache" 2>/dev/null || true)
mentions_before=$(registry_mentions)
# After an uninstall: no file, folder, shortcut, key or temporary folder of the program. Only what
# Windows is told to remove at the next restart may wait for it; then it has to be gone.
nothing_left() {
    check test ! -e "$programs/$title"
    check test ! -e "$local_app_data/Programs/$title"
    check test -z "$(shortcuts)"
    check test "$(registry_mentions)" = "$mentions_before"
    local entry pending
    pending=$($wine64 reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
        /v PendingFileRenameOperations 2>/dev/null | tr -d '\r' || true)
    while read -r entry; do
        [[ -z $entry ]] && continue
        if grep -qF "$entry" <<<"$pending"; then
            pass "$1: $entry in the temporary folder is removed at the next restart"
        else
            fail "$1: $entry left in the temporary folder"
        fi
    done < <(comm -13 <(echo "$temp_before") <(ls -A "$temp"))
    wineboot --restart >/dev/null 2>&1
    check test "$(ls -A "$temp")" = "$temp_before"
    check test "$(ls -A "$installer_cache" 2>/dev/null || true)" = "$cache_before"
}

# --- NSIS: install ----------------------------------------------------------------------------
installed=$programs/$title/bin/trivell.exe
uninstaller=$programs/$title/Uninstall.exe
check $wine64 "$base.exe" /S
check cmp "$installed" "$released_program"
check "$sign" --verify "$uninstaller"
check test "$(shortcuts)" = "${menus[0]}/Programs/$title.lnk"
while IFS='|' read -r name expected; do
    if [[ $(registry "$nsis_key" "$name") == "$expected" ]]; then
        pass "Apps & features: $name is $expected"
    else
        fail "Apps & features: $name is '$(registry "$nsis_key" "$name")', not '$expected'"
    fi
done <<EOF
DisplayName|REG_SZ $title
DisplayVersion|REG_SZ $version
Publisher|REG_SZ $maker
DisplayIcon|REG_SZ C:\\Program Files\\$title\\bin\\trivell.exe,0
InstallLocation|REG_SZ C:\\Program Files\\$title
UninstallString|REG_SZ "C:\\Program Files\\$title\\Uninstall.exe"
QuietUninstallString|REG_SZ "C:\\Program Files\\$title\\Uninstall.exe" /S
URLInfoAbout|REG_SZ $homepage
NoModify|REG_DWORD 0x1
NoRepair|REG_DWORD 0x1
EOF
size=$(registry "$nsis_key" EstimatedSize)
on_disk=$(($(find "$programs/$title" -type f -printf '%s+' 2>/dev/null)0))
if [[ $size == REG_DWORD\ 0x* ]] && ((${size#REG_DWORD } + 1 >= on_disk / 1024 && ${size#REG_DWORD } <= on_disk / 1024 + 4)); then
    pass "Apps & features: EstimatedSize is the KiB on disk"
else
    fail "Apps & features: EstimatedSize is '$size' for $on_disk bytes"
fi
if has_key "$nsis_key" 32; then fail "registered in the 32-bit view"; else pass "not in the 32-bit view"; fi

# --- NSIS: upgrades with a running copy -------------------------------------------------------
check start_program "$installed"
status=0
$wine64 "$next.exe" /S </dev/null >/dev/null 2>&1 || status=$?
check test "$status" = 2
check cmp "$installed" "$released_program"
check test "$(registry "$nsis_key" DisplayVersion)" = "REG_SZ $version"

# Interactively it asks, and waits; Retry goes on once the program is closed.
$wine64 "$next.exe" </dev/null >/dev/null 2>&1 &
installer_pid=$!
# True once its question is up, and not a page of its wizard: the box bears the installer's
# caption as it is, the pages end it with a blank. Until it is answered nothing changes.
asks_to_close() { wait_window "^$title $newer Setup\$"; }
check asks_to_close
check cmp "$installed" "$released_program"
end_program
check press "^$title $newer Setup" Return
# The licence page (I Agree), no folder page on an upgrade, the files, the last page (Finish,
# with Run Trivell ticked).
for _ in $(seq 60); do
    [[ $(registry "$nsis_key" DisplayVersion) == "REG_SZ $newer" ]] && break
    press "^$title $newer Setup" alt+a || true
    sleep 0.5
done
for _ in $(seq 60); do
    kill -0 "$installer_pid" 2>/dev/null || break
    press "^$title $newer Setup" alt+f || true
    sleep 0.5
done
status=0
wait "$installer_pid" || status=$?
check test "$status" = 0
check cmp "$installed" "$newer_program"
check test "$(registry "$nsis_key" DisplayVersion)" = "REG_SZ $newer"
check wait_window '^Startpage$'
check test -n "$(wine_pids 'Program Files.*bin.trivell\.exe')"

# --- NSIS: uninstall --------------------------------------------------------------------------
# With the program running the silent uninstaller changes nothing.
program_pid=$(wine_pids 'Program Files.*bin.trivell\.exe' | head -1)
$wine64 "$uninstaller" /S </dev/null >/dev/null 2>&1 || true
wait_gone 'Un\.exe'
check test -e "$installed"
check has_key "$nsis_key"
end_program
check $wine64 "$uninstaller" /S
# The uninstaller runs from a copy of itself and returns at once.
wait_gone 'Un\.exe'
nothing_left "NSIS"

# --- MSI, per machine: install, upgrade with a running copy, refused downgrade, uninstall -----
product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
msi_status() {
    local status=0
    $wine64 msiexec "$@" /qn </dev/null >/dev/null 2>&1 || status=$?
    echo "$status"
}
release_key="$uninstall_key\\$(product_code "$base.msi")"
newer_key="$uninstall_key\\$(product_code "$next.msi")"
check test "$(msi_status /i "$base.msi")" = 0
check cmp "$installed" "$released_program"
check test "$(shortcuts | wc -l)" = 1
while IFS='|' read -r name expected; do
    check test "$(registry "$release_key" "$name")" = "$expected"
done <<EOF
DisplayName|REG_SZ $title
DisplayVersion|REG_SZ $version
Publisher|REG_SZ $maker
InstallLocation|REG_SZ C:\\Program Files\\$title\\
URLInfoAbout|REG_SZ $homepage
NoModify|REG_DWORD 0x1
NoRepair|REG_DWORD 0x1
EOF
if has_key "$release_key" 32; then fail "the MSI registered in the 32-bit view"; else pass "the MSI is not in the 32-bit view"; fi
# Windows Installer replaces the running file at the next restart and says so: 3010 (194 here,
# where an exit code is a byte).
check start_program "$installed"
check test "$(msi_status /i "$next.msi")" = $((3010 % 256))
check test "$(registry "$newer_key" DisplayVersion)" = "REG_SZ $newer"
if has_key "$release_key"; then fail "the old version is still registered"; else pass "the newer version replaced the release"; fi
end_program
wineboot --restart >/dev/null 2>&1
check cmp "$installed" "$newer_program"
# An older version is refused (1603).
check test "$(msi_status /i "$base.msi")" = $((1603 % 256))
check cmp "$installed" "$newer_program"
check test "$(msi_status /x "$next.msi")" = 0
nothing_left "MSI"

# --- MSI, per user: into %LOCALAPPDATA%\Programs ----------------------------------------------
user_installed=$local_app_data/Programs/$title/bin/trivell.exe
check test "$(msi_status /i "$base-user.msi")" = 0
check cmp "$user_installed" "$released_program"
check test ! -e "$programs/$title"
check test "$(shortcuts | wc -l)" = 1
check test "$(msi_status /i "$next-user.msi")" = 0
check cmp "$user_installed" "$newer_program"
check test "$(msi_status /i "$base-user.msi")" = $((1603 % 256))
check test "$(msi_status /x "$next-user.msi")" = 0
nothing_left "per-user MSI"

exit $failed
