#!/usr/bin/env bash
# The installers under Wine where they could end half done: each run either does everything, or
# schedules what it could not do for the restart and says so, or refuses before it changes
# anything. Parent folders that the NSIS installer made go with it; what it judges "in use" is
# only what another program holds; one setup program runs at a time; a failed MSI upgrade leaves
# the installed version as it was.
#   check-installer-states.sh BUILD_DIR DOWNLOADS_DIR
# Runs as the ctest test packaging_windows_installer_states, in a prefix and on a screen of its own
# (installer-session.sh), with the downloads that pack-downloads.sh packed.
set -euo pipefail
source "$(dirname "$0")/installer-helpers.sh" "$1" "$2"
keeper_pid=""
at_exit() { [[ -z $keeper_pid ]] || kill "$keeper_pid" 2>/dev/null || true; }
base=$downloads_dir/release/$title-$version-win64
next=$downloads_dir/newer/$title-$newer-win64
installed=$programs/$title/bin/trivell.exe
drive_c=$(winepath -u 'C:\')
unzip -q "$base.zip" -d "$out/zip"
released_program=$out/zip/$title-$version-win64/bin/trivell.exe
msiextract -C "$out/newer-msi" "$next.msi" >/dev/null
newer_program=$(find "$out/newer-msi" -name trivell.exe)
installed_whole() { # installed_whole FOLDER: every file there, and the entry
    [[ -f $1/bin/trivell.exe && -f $1/licence.txt && -f $1/Uninstall.exe ]] && [[ $(entries) == 1 ]]
}

# --- NSIS: the parent folders that it made go with it, where they are empty ------------------
mkdir -p "$drive_c/Kept"
for folder in 'C:\Apps\Sub' 'C:\Kept' 'C:\Other Folder'; do
    check test "$(command_line_exit_code "\"$(winepath -w "$base.exe")\" /S /D=$folder\\$title")" = 0
    check test "$(quiet_uninstall)" = 0
    check wait_gone 'Un\.exe'
    check test ! -e "$(winepath -u "$folder\\$title")"
done
if [[ ! -e $drive_c/Apps && ! -e "$drive_c/Other Folder" ]]; then
    pass "NSIS: the folders it made for a folder of the user's choice are gone"
else
    fail "NSIS: left behind:" "$(ls -d "$drive_c/Apps" "$drive_c/Other Folder" 2>/dev/null)"
fi
check test -d "$drive_c/Kept"
rmdir "$drive_c/Kept"

# --- NSIS: a program that works in a folder that is to go -------------------------------------
check $wine64 "$base.exe" /S
mkfifo "$out/keeper"
(cd "$programs/$title/bin" && exec $wine64 cmd <"$out/keeper" >/dev/null 2>&1) &
keeper_pid=$!
exec {keeper}>"$out/keeper"
# The prompt is in bin once it says so: listed as a process, it may not have its folder yet.
echo "cd >\"$(winepath -w "$out/prompt-folder")\"" >&"$keeper"
for _ in $(seq 300); do
    [[ -s $out/prompt-folder ]] && break
    sleep 0.1
done
status=$(quiet_uninstall)
if [[ ! -s $out/prompt-folder ]]; then
    fail "NSIS: the command prompt started in bin never said its folder (waited 30 s)"
elif [[ $status == 2 ]] && installed_whole "$programs/$title"; then
    pass "NSIS: with a command prompt in bin, the quiet uninstall refuses with 2 and changes nothing"
else
    fail "NSIS: with a command prompt in bin, the quiet uninstall gave $status:" "$(ls -R "$programs/$title" 2>&1)"
fi
exec {keeper}>&-
wait "$keeper_pid" 2>/dev/null || true
keeper_pid=""

# --- NSIS: a read-only file is not in use ----------------------------------------------------
$wine64 cmd /c attrib +r "C:\\Program Files\\$title\\licence.txt" >/dev/null 2>&1
status=$(exit_code "$base.exe" /S)
if [[ $status == 0 ]] && installed_whole "$programs/$title"; then
    pass "NSIS: a read-only licence.txt is replaced (0)"
else
    fail "NSIS: with a read-only licence.txt the installer gave $status"
fi

# A file that cannot be written for another reason (a folder where licence.txt was): the setup
# program says which and why, and exits 6 before it changes anything.
mv "$programs/$title/licence.txt" "$out/licence.txt"
mkdir "$programs/$title/licence.txt"
cp "$installed" "$out/installed.exe"
status=$(exit_code "$base.exe" /S)
if [[ $status == 6 ]] && cmp -s "$installed" "$out/installed.exe" && [[ -d $programs/$title/licence.txt ]]; then
    pass "NSIS: a file that cannot be written for another reason: 6, nothing changed"
else
    fail "NSIS: with a folder where licence.txt was, the installer gave $status"
fi
rmdir "$programs/$title/licence.txt"
mv "$out/licence.txt" "$programs/$title/licence.txt"

# --- NSIS: one setup program at a time --------------------------------------------------------
check test "$(quiet_uninstall)" = 0
check wait_gone 'Un\.exe'
$wine64 "$base.exe" </dev/null >/dev/null 2>&1 &
first_pid=$!
check wait_window "^$title $version Setup \$"
status=$(exit_code "$base.exe" /S)
if [[ $status == 5 && ! -e $programs/$title ]]; then
    pass "NSIS: a second setup program while one runs refuses with 5, nothing installed"
else
    fail "NSIS: a second setup program while one runs gave $status"
fi
kill "$first_pid" 2>/dev/null || true
wait "$first_pid" 2>/dev/null || true
wait_gone "$title-$version-win64\\.exe"
check test "$(exit_code "$base.exe" /S)" = 0

# --- NSIS: the quiet uninstall with Uninstall.exe open in another program --------------------
check hold_file "$programs/$title/Uninstall.exe"
status=$(quiet_uninstall)
if [[ $status == 2 ]] && installed_whole "$programs/$title"; then
    pass "NSIS: with Uninstall.exe held open, the quiet uninstall refuses with 2 and changes nothing"
else
    fail "NSIS: with Uninstall.exe held open, the quiet uninstall gave $status:" "$(ls -R "$programs/$title" 2>&1)"
fi
release_file
check test "$(quiet_uninstall)" = 0
check wait_gone 'Un\.exe'
check test ! -e "$programs/$title"

# --- MSI: a failed upgrade leaves the installed version -------------------------------------
# Files and folders that nobody may change: immutable for root, whom Wine lets write anything,
# read-only for anyone else.
lock() {
    if ((EUID == 0)); then
        chattr "$1" "${@:2}"
    elif [[ $1 == +i ]]; then
        chmod a-w "${@:2}"
    else
        chmod u+w "${@:2}"
    fi
}
locked=("$programs/$title" "$programs/$title/bin" "$installed" "$programs/$title/licence.txt")
release_key="$uninstall_key\\$(product_code "$base.msi")"
check test "$(msi_status /i "$base.msi")" = 0
check lock +i "${locked[@]}"
status=$(msi_status /i "$next.msi")
check lock -i "${locked[@]}"
if [[ $status == $((1603 % 256)) ]] && [[ $(registry "$release_key" DisplayVersion) == "REG_SZ $version" ]] &&
    cmp -s "$installed" "$released_program"; then
    pass "MSI: a failed upgrade (1603) leaves $version installed"
else
    fail "MSI: the failed upgrade gave $status; $version:" "$(registry "$release_key" DisplayVersion)" "$(ls -R "$programs/$title" 2>&1)"
fi
check start_program "$installed"
end_program
check test "$(msi_status /x "$base.msi")" = 0

# --- MSI: an uninstall while Trivell runs is refused before anything is removed, in either scope
user_installed=$local_app_data/Programs/$title/bin/trivell.exe
for msi in "$base.msi" "$base-user.msi"; do
    [[ $msi == "$base.msi" ]] && copy=$installed || copy=$user_installed
    check test "$(msi_status /i "$msi")" = 0
    check start_program "$copy"
    status=$(msi_status /x "$msi")
    if [[ $status == $((1603 % 256)) && -f $copy && $(entries) == 1 ]]; then
        pass "$(basename "$msi"): an uninstall while Trivell runs refuses (1603), nothing removed"
    else
        fail "$(basename "$msi"): an uninstall while Trivell runs gave $status, entries $(entries), trivell.exe" \
            "$([[ -f $copy ]] && echo kept || echo gone)"
    fi
    end_program
    check test "$(msi_status /x "$msi")" = 0
    check test ! -e "$copy"
    check test "$(entries)" = 0
done

# --- MSI: the parent folders that an installation made go with it, where they are empty -------
mkdir -p "$drive_c/Kept"
local_app_data_w=$($wine64 cmd /c echo %LOCALAPPDATA% | tr -d '\r')
while IFS='|' read -r msi folder made; do
    check test "$(msi_status /i "$msi" "INSTALLDIR=$folder\\$title")" = 0
    check test -f "$(winepath -u "$folder\\$title\\bin\\trivell.exe")"
    check test "$(msi_status /x "$msi")" = 0
    if [[ ! -e $(winepath -u "$made") ]]; then
        pass "$(basename "$msi"): $made, which it made for $folder\\$title, is gone"
    else
        fail "$(basename "$msi"): $made is left behind:" "$(ls -R "$(winepath -u "$made")")"
    fi
done <<EOF
$base.msi|C:\\Other Folder\\Sub|C:\\Other Folder
$base-user.msi|$local_app_data_w\\My Apps|$local_app_data_w\\My Apps
$base.msi|C:\\Kept\\Sub|C:\\Kept\\Sub
EOF
check test -d "$drive_c/Kept"
rmdir "$drive_c/Kept"

# --- MSI: an upgrade stays in the installed version's folder, whatever INSTALLDIR says -------
check test "$(msi_status /i "$base.msi")" = 0
check test "$(msi_status /i "$next.msi" 'INSTALLDIR=C:\Moved\Trivell')" = 0
if [[ ! -e $drive_c/Moved ]] && cmp -s "$installed" "$newer_program" && [[ $(entries) == 1 ]]; then
    pass "MSI: an upgrade given another folder stays where the installed version is"
else
    fail "MSI: an upgrade given another folder:" "$(ls -R "$programs/$title" "$drive_c/Moved" 2>&1)"
fi
check test "$(msi_status /x "$next.msi")" = 0
check test ! -e "$programs/$title"

exit $failed
