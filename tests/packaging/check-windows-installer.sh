#!/usr/bin/env bash
# Checks the Windows downloads, the release and the next version, under Wine: signatures, checksums and reproducibility; the MSIs' tables; the NSIS
# installer's install, its Apps & features entry in the 64-bit view, upgrades with a running copy
# or a file held open (silently refused, interactively after the user closed it), the Run Trivell
# of its last page, the refused downgrade, the folder of an upgrade, the quiet uninstall's exit
# codes and leftovers; every pair of packages in either order (the second one refused); both
# MSIs' install, remembered folder, upgrade, refused downgrade and uninstall.
#   check-windows-installer.sh BUILD_DIR DOWNLOADS_DIR SECTION
# Each SECTION (below) runs as a ctest test of its own, packaging_windows_installers_SECTION, in a
# prefix and on a screen of its own (installer-session.sh), with the downloads that
# pack-downloads.sh packed.
set -euo pipefail
source "$(dirname "$0")/installer-helpers.sh" "$1" "$2"
# No key is left held down for the next program on this screen.
at_exit() { xdotool keyup Alt_L Alt_R x Return 2>/dev/null || true; }

# The release, packed twice, and the newer version (pack-downloads.sh).
base=$downloads_dir/release/$title-$version-win64
next=$downloads_dir/newer/$title-$newer-win64
downloads=("$base.exe" "$base.msi" "$base-user.msi" "$base.zip")

# What the sections compare with: the release's and the next version's files, where they are
# installed, and the other folder that an installation is given.
unzip -q "$base.zip" -d "$out/zip"
released_program=$out/zip/$title-$version-win64/bin/trivell.exe
released_licence=$out/zip/$title-$version-win64/licence.txt
newer_program=$out/newer-program.exe
msiextract -C "$out/newer-msi" "$next.msi" >/dev/null
cp "$(find "$out/newer-msi" -name trivell.exe)" "$newer_program"
newer_licence=$(find "$out/newer-msi" -name licence.txt)
installed=$programs/$title/bin/trivell.exe
installed_licence=$programs/$title/licence.txt
uninstaller=$programs/$title/Uninstall.exe
major=${version%%.*}
minor=${version#*.}
minor=${minor%%.*}
# What the Apps & features entry of either installer says of the release, the same for both
# (check_entry's rows).
release_entry="DisplayName|REG_SZ $title
DisplayVersion|REG_SZ $version
VersionMajor|REG_DWORD $(printf '0x%x' "$major")
VersionMinor|REG_DWORD $(printf '0x%x' "$minor")
Publisher|REG_SZ $maker
URLInfoAbout|REG_SZ $homepage
HelpLink|REG_SZ $homepage
NoModify|REG_DWORD 0x1
NoRepair|REG_DWORD 0x1"
elsewhere='C:\Other Folder'
move_key() {
    $wine64 reg copy "$1" "$2" /s /f /reg:64 >/dev/null 2>&1 && $wine64 reg delete "$1" /f /reg:64 >/dev/null 2>&1
}
# The section that this run checks, each in a prefix of its own, beside the others: downloads,
# nsis, pairs-NSIS, pairs-MSI, pairs-user-MSI (each pair of packages that starts with that one),
# msi or user-msi.
part=$3
section() { [[ $part == "$1" ]]; }

if section downloads; then
# --- The downloads: checksums, signatures, resources, the same bytes each time ----------------
listed=$(cd "$downloads_dir/release" && ls -p | grep -v /)
wanted=$(for file in "${downloads[@]}"; do basename "$file"; basename "$file.sha256"; done | sort)
if [[ $listed == "$wanted" ]]; then
    pass "the downloads are the four packages, each with its .sha256"
else
    fail "the downloads are:" $listed
fi
for file in "${downloads[@]}"; do
    check sh -c "cd '$downloads_dir/release' && sha256sum --check --status '$(basename "$file").sha256'"
    check cmp "$file" "$downloads_dir/again/$(basename "$file")"
done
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
if cmp -s "$released_program" "$newer_program"; then fail "the newer trivell.exe is not another file"; fi
if cmp -s "$released_licence" "$newer_licence"; then fail "the newer licence.txt is not another file"; fi

# --- The MSIs' tables -------------------------------------------------------------------------
# Windows Installer's validation cannot run here: what its rules ICE38, ICE43 and ICE64 ask of a
# per-user package is checked in the tables themselves.
rows() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }
# The version in trivell.exe's own resources (VS_FIXEDFILEINFO), as Windows Installer reads it.
file_version() {
    local at
    at=$(LC_ALL=C grep -obUaP '\xbd\x04\xef\xfe' "$1" | head -1 | cut -d: -f1)
    [[ -n $at ]] && od -An -tu2 -j $((at + 8)) -N 8 "$1" | awk '{ print $2 "." $1 "." $4 "." $3 }'
}
check test "$(file_version "$released_program")" = "$version.0"
# The next version is a real one: its trivell.exe says so, and so does its MSI's File table.
check test "$(file_version "$newer_program")" = "$newer.0"
check test "$(rows "$next.msi" File | awk -F'\t' '$1 == "trivell.exe" { print $5 }')" = "$newer.0"
for msi in "$base.msi" "$base-user.msi"; do
    name=$(basename "$msi")
    if [[ $(rows "$msi" File | awk -F'\t' '$1 == "trivell.exe" { print $5 }') == "$(file_version "$released_program")" ]]; then
        pass "$name: trivell.exe has its version in the File table"
    else
        fail "$name: the File table gives trivell.exe no version, or another one"
    fi
    if rows "$msi" MsiFileHash | grep -q '^trivell\.exe'; then fail "$name: the versioned trivell.exe has a hash"; fi
    # A plain shortcut names its target; an advertised one names a feature.
    target=$(rows "$msi" Shortcut | cut -f5)
    if [[ $target == "[#trivell.exe]" ]]; then pass "$name: the shortcut is plain"; else fail "$name: the shortcut's target is '$target'"; fi
    check test -n "$(rows "$msi" Property | awk -F'\t' '$1 == "MsiLogging" { print $2 }')"
    check test "$(rows "$msi" Property | awk -F'\t' '$1 == "ARPHELPLINK" { print $2 }')" = "$homepage"
done
# Per user: every component's key path is a value under HKCU (ICE38, ICE43 for the shortcut's),
# and every folder made in the profile is removed (ICE64).
user_msi=$base-user.msi
while read -r component attributes key_path; do
    root=$(rows "$user_msi" Registry | awk -F'\t' -v key="$key_path" '$1 == key { print $2 }')
    if [[ $root == 1 ]] && ((attributes & 4)); then
        pass "per-user MSI: $component's key path is an HKCU value"
    else
        fail "per-user MSI: $component's key path '$key_path' is not an HKCU value"
    fi
done < <(rows "$user_msi" Component | awk -F'\t' '{ print $1, $4, $6 }')
profile_folders() {
    local parent=$1 child
    for child in $(rows "$user_msi" Directory | awk -F'\t' -v parent="$parent" '$2 == parent { print $1 }'); do
        echo "$child"
        profile_folders "$child"
    done
}
folders=$(profile_folders LocalAppDataFolder)
if [[ -n $folders ]]; then pass "per-user MSI: folders in the profile:" $folders; else fail "per-user MSI: no folder in the profile"; fi
for folder in $folders; do
    if rows "$user_msi" RemoveFile | awk -F'\t' -v folder="$folder" '$3 == "" && $4 == folder && $5 >= 2' | grep -q .; then
        pass "per-user MSI: $folder is removed on uninstall"
    else
        fail "per-user MSI: $folder is left behind"
    fi
done


fi

if section nsis; then
# --- NSIS: install ----------------------------------------------------------------------------
check $wine64 "$base.exe" /S
check cmp "$installed" "$released_program"
check "$sign" --verify "$uninstaller"
check test "$(shortcuts)" = "${menus[0]}/Programs/$title.lnk"
check_entry "Apps & features" "$nsis_key" <<EOF
$release_entry
DisplayIcon|REG_SZ C:\\Program Files\\$title\\bin\\trivell.exe,0
InstallLocation|REG_SZ C:\\Program Files\\$title
UninstallString|REG_SZ "C:\\Program Files\\$title\\Uninstall.exe"
QuietUninstallString|REG_SZ "C:\\Program Files\\$title\\Uninstall.exe" /S _?=C:\\Program Files\\$title
EOF
size=$(registry "$nsis_key" EstimatedSize)
on_disk=$(($(find "$programs/$title" -type f -printf '%s+' 2>/dev/null)0))
if [[ $size == REG_DWORD\ 0x* ]] && ((${size#REG_DWORD } + 1 >= on_disk / 1024 && ${size#REG_DWORD } <= on_disk / 1024 + 4)); then
    pass "Apps & features: EstimatedSize is the KiB on disk"
else
    fail "Apps & features: EstimatedSize is '$size' for $on_disk bytes"
fi
if has_key "$nsis_key" 32; then fail "registered in the 32-bit view"; else pass "not in the 32-bit view"; fi
if has_key "$old_nsis_key"; then fail "the entry is named by the title"; else pass "the entry is named by the application id"; fi
check test "$(entries)" = 1

# --- NSIS: upgrades that cannot be done whole are refused before anything is changed ---------
release_in_place() {
    cmp -s "$installed" "$released_program" && cmp -s "$installed_licence" "$released_licence" &&
        [[ $(registry "$nsis_key" DisplayVersion) == "REG_SZ $version" ]]
}
# A file that it would replace is open in another program: exit 2, and no file is replaced.
for held in "$installed" "$installed_licence"; do
    check hold_file "$held"
    check test "$(exit_code "$next.exe" /S)" = 2
    if release_in_place; then pass "with $(basename "$held") held open, nothing is replaced"; else fail "with $(basename "$held") held open, the upgrade was half done"; fi
    release_file
done
# A copy in another session, seen by the mutex's global name alone, and another account's, whose
# mutex this user may not open: the silent upgrade is refused as for a copy here.
app_id=$(setting CPACK_TRIVELL_APP_ID)
for foreign in other-session unopenable; do
    coproc holder { exec $wine64 "$build/tests/app/hold_foreign_marker.exe" "$app_id" "$foreign"; }
    said=""
    read -r said <&"${holder[0]}" || true
    status=0
    $wine64 "$next.exe" /S </dev/null >/dev/null 2>&1 || status=$?
    if [[ ${said%$'\r'} == held && $status == 2 ]] && release_in_place; then
        pass "a copy that holds the mutex as $foreign: the silent upgrade exits 2, nothing changed"
    else
        fail "a copy that holds the mutex as $foreign: '$said', exit code $status"
    fi
    input=${holder[1]}
    exec {input}>&- # the holder lets go once its input ends
    wait "$holder_PID" || true
done
# Trivell is running: exit 2 as well.
check start_program "$installed"
check test "$(exit_code "$next.exe" /S)" = 2
check release_in_place

# Interactively it asks, and waits; Retry goes on once the program is closed.
$wine64 "$next.exe" </dev/null >/dev/null 2>&1 &
installer_pid=$!
# True once its question is up, and not a page of its wizard: the box bears the installer's
# caption as it is, the pages end it with a blank. Until it is answered nothing changes.
asks_to_close() { wait_window "^$title $newer Setup\$"; }
check asks_to_close
installer_id=$(processes | awk -v name="$title-$newer-win64.exe" '$1 == name { print $3 }')
check release_in_place
end_program
check click "$title $newer Setup" "&Retry"
# The licence page (I Agree), no folder page on an upgrade, the files, the last page (Finish,
# with Run Trivell ticked): each button is clicked once it is there and enabled.
check click "$title $newer Setup" "I &Agree"
check click "$title $newer Setup" "&Finish"
wait_exit "$installer_pid"
check test "$status" = 0
check cmp "$installed" "$newer_program"
check cmp "$installed_licence" "$newer_licence"
check test "$(registry "$nsis_key" DisplayVersion)" = "REG_SZ $newer"
check wait_window '^Startpage$'
check test -n "$(wine_pids 'Program Files.*bin.trivell\.exe')"
# Run Trivell hands the program to explorer.exe, which starts it as the desktop's user; started
# by the installer itself, it would have the installer's rights.
program_parent=$(processes | awk '$1 == "trivell.exe" { print $2 }')
if [[ -n $installer_id && -n $program_parent && $program_parent != "$installer_id" ]]; then
    pass "Run Trivell: the program is not started by the installer"
else
    fail "Run Trivell: the program's parent is '$program_parent', the installer is '$installer_id'"
fi
program_pid=$(wine_pids 'Program Files.*bin.trivell\.exe' | head -1)
end_program

# --- NSIS: an older version does not replace a newer one ------------------------------------
newer_in_place() {
    cmp -s "$installed" "$newer_program" && [[ $(registry "$nsis_key" DisplayVersion) == "REG_SZ $newer" ]]
}
check test "$(exit_code "$base.exe" /S)" = 3
check newer_in_place
# Interactively it says so, and stops at OK.
$wine64 "$base.exe" </dev/null >/dev/null 2>&1 &
installer_pid=$!
check wait_window "^$title $version Setup"
check press "^$title $version Setup" Return
wait_exit "$installer_pid"
check test "$status" = 3
check newer_in_place

# --- NSIS: the quiet uninstall returns when it has finished, with its exit code --------------
check start_program "$installed"
check test "$(quiet_uninstall)" = 2
check newer_in_place
end_program
check hold_file "$installed_licence"
check test "$(quiet_uninstall)" = 2
check newer_in_place
release_file
check test "$(quiet_uninstall)" = 0
# Done when it returns: only the uninstaller is left, for the copy of itself that removes it
# and the folder once the uninstaller has ended.
check test "$(ls -A "$programs/$title" 2>/dev/null)" = Uninstall.exe
check test "$(entries)" = 0
check test -z "$(shortcuts)"
check wait_gone 'Un\.exe'
check wait_removed "$programs/$title"
nothing_left "NSIS, quiet uninstall"

# --- NSIS: takes over the entry of 1.0.0; an upgrade stays where the product is --------------
check $wine64 "$base.exe" /S
check move_key "$nsis_key" "$old_nsis_key"
check test "$(command_line_exit_code "\"$(winepath -w "$next.exe")\" /S /D=$elsewhere\\$title")" = 0
check test ! -e "$(winepath -u "$elsewhere")"
check cmp "$installed" "$newer_program"
check test "$(registry "$nsis_key" InstallLocation)" = "REG_SZ C:\\Program Files\\$title"
if has_key "$old_nsis_key"; then fail "the entry of 1.0.0 is still there"; else pass "the entry of 1.0.0 is taken over"; fi
check test "$(entries)" = 1

# --- NSIS: uninstall from its temporary copy --------------------------------------------------
# The uninstall string runs a copy of the uninstaller in %TEMP% and returns at once.
check $wine64 "$uninstaller" /S
check wait_gone 'Un\.exe'
check wait_removed "$programs/$title"
nothing_left "NSIS, uninstall from a copy"

fi

if [[ $part == pairs-* ]]; then
# --- One product, whichever package: the second one of any pair is refused -------------------
# Each package, where it puts trivell.exe, and what it exits with when it refuses to install.
declare -A package=([NSIS]="$base.exe" [MSI]="$base.msi" [user-MSI]="$base-user.msi")
declare -A copy=([NSIS]="$installed" [MSI]="$installed" [user-MSI]="$local_app_data/Programs/$title/bin/trivell.exe")
declare -A refusal=([NSIS]=4 [MSI]=$((1603 % 256)) [user-MSI]=$((1603 % 256)))
install_status() {
    if [[ $1 == NSIS ]]; then exit_code "${package[$1]}" /S; else msi_status /i "${package[$1]}"; fi
}
uninstall_status() {
    if [[ $1 == NSIS ]]; then
        quiet_uninstall
        # The uninstaller's copy removes it and its folder after it: the next install waits.
        wait_removed "$programs/$title" || fail "NSIS: $programs/$title is not removed"
        wait_gone 'Un\.exe'
    else
        msi_status /x "${package[$1]}"
    fi
}
for first in ${part#pairs-}; do
    for second in NSIS MSI user-MSI; do
        [[ $first == "$second" ]] && continue
        check test "$(install_status "$first")" = 0
        status=$(install_status "$second")
        if [[ $status == "${refusal[$second]}" ]]; then
            pass "$second after $first: refused ($status)"
        else
            fail "$second after $first: exit code $status, not ${refusal[$second]}"
        fi
        check test "$(entries)" = 1
        if cmp -s "${copy[$first]}" "$released_program"; then
            pass "$second after $first: the copy of $first is whole"
        else
            fail "$second after $first: the copy of $first is changed"
        fi
        check test "$(uninstall_status "$first")" = 0
        check test "$(entries)" = 0
    done
done
if section pairs-NSIS; then
# The MSIs see the NSIS entry of 1.0.0 as well.
check $wine64 "$base.exe" /S
check move_key "$nsis_key" "$old_nsis_key"
check test "$(install_status MSI)" = $((1603 % 256))
check test "$(install_status user-MSI)" = $((1603 % 256))
check test "$(entries)" = 1
check move_key "$old_nsis_key" "$nsis_key"
check $wine64 "$uninstaller" /S
check wait_gone 'Un\.exe'
check wait_removed "$programs/$title"
fi
nothing_left "pairs of packages after $first"

fi

if section msi; then
# --- MSI, per machine: install, remembered folder, upgrade with a running copy, refused -------
# downgrade, uninstall
release_key="$uninstall_key\\$(product_code "$base.msi")"
newer_key="$uninstall_key\\$(product_code "$next.msi")"
# The folder given to the first version is where the next one goes.
elsewhere_installed=$(winepath -u "$elsewhere\\$title")/bin/trivell.exe
check test "$(msi_status /i "$base.msi" "INSTALLDIR=$elsewhere\\$title")" = 0
check cmp "$elsewhere_installed" "$released_program"
check test "$(msi_status /i "$next.msi")" = 0
check cmp "$elsewhere_installed" "$newer_program"
check test ! -e "$programs/$title"
check test "$(registry "$newer_key" InstallLocation)" = "REG_SZ $elsewhere\\$title\\"
check test "$(msi_status /x "$next.msi")" = 0
check test ! -e "$(winepath -u "$elsewhere\\$title")"
nothing_left "MSI in another folder"

check test "$(msi_status /i "$base.msi")" = 0
check cmp "$installed" "$released_program"
# One shortcut: Wine puts it in the user's Start menu, Windows in everyone's (ALLUSERS is 1).
check test "$(shortcuts | wc -l)" = 1
check test "$(entries)" = 1
check_entry "MSI in Apps & features" "$release_key" <<EOF
$release_entry
InstallLocation|REG_SZ C:\\Program Files\\$title\\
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

fi

if section user-msi; then
# --- MSI, per user: into %LOCALAPPDATA%\Programs ----------------------------------------------
user_installed=$local_app_data/Programs/$title/bin/trivell.exe
check test "$(msi_status /i "$base-user.msi")" = 0
check cmp "$user_installed" "$released_program"
check test ! -e "$programs/$title"
check test "$(shortcuts)" = "${menus[1]}/Programs/$title.lnk"
check test "$(msi_status /i "$next-user.msi")" = 0
check cmp "$user_installed" "$newer_program"
check test "$(entries)" = 1
check test "$(msi_status /i "$base-user.msi")" = $((1603 % 256))
check test "$(msi_status /x "$next-user.msi")" = 0
nothing_left "per-user MSI"

fi

exit $failed
