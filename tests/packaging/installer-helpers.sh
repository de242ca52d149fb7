# Shared by the Windows installers' checks (check-windows-installer.sh, check-installer-states.sh):
# the build's settings, and helpers that install, run, hold files and read what Wine has. Sourced
# in the Wine prefix to check:  source installer-helpers.sh BUILD_DIR DOWNLOADS_DIR
# At exit it ends the programs the helpers started, then runs the check's own at_exit, then
# removes the scratch folder $out.
build=$(cd "$1" && pwd)
downloads_dir=$(cd "$2" && pwd)
out=$(mktemp -d "$WINEPREFIX/../scratch.XXXXXX")
program_pid=""
holder_pid=""
at_exit() { :; }
cleanup() {
    for pid in $program_pid $holder_pid; do kill "$pid" 2>/dev/null || true; done
    at_exit
    rm -rf "$out"
}
trap cleanup EXIT
wine64=/usr/lib/wine/wine64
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
app_id=$(setting CPACK_TRIVELL_APP_ID)
hold_file=$build/tests/packaging/hold_file.exe
click_button=$build/tests/packaging/click_button.exe

# --- Helpers ----------------------------------------------------------------------------------
programs=$(winepath -u 'C:\Program Files')
folder() { winepath -u "$($wine64 cmd /c echo "$1" | tr -d '\r')"; }
local_app_data=$(folder %LOCALAPPDATA%)
temp=$(folder %TEMP%)
menus=("$(folder %ProgramData%)/Microsoft/Windows/Start Menu" "$(folder %APPDATA%)/Microsoft/Windows/Start Menu")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
user_uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
nsis_key="$uninstall_key\\$app_id"
# Up to 1.0.0 the NSIS installer named its entry by the title.
old_nsis_key="$uninstall_key\\$title"

# "TYPE VALUE" of a registry value, in the 64-bit view unless a view is given.
registry() {
    $wine64 reg query "$1" /v "$2" "/reg:${3:-64}" 2>/dev/null | tr -d '\r' |
        sed -n "s/^    $2    \\(REG_[A-Z_]*\\)    \\(.*\\)\$/\\1 \\2/p"
}
has_key() { $wine64 reg query "$1" "/reg:${2:-64}" >/dev/null 2>&1; }
shortcuts() { find "${menus[@]}" -iname "*$title*" 2>/dev/null | sort; }
# The entries in Apps & features that name the program: keys under the machine's Uninstall key,
# in either view, and the user's.
entries() {
    local key view
    for key in "$uninstall_key 64" "$uninstall_key 32" "$user_uninstall_key 64"; do
        view=${key##* }
        $wine64 reg query "${key% *}" /s "/reg:$view" 2>/dev/null | tr -d '\r' |
            awk -v title="$title" -v view="$view" '/^HKEY_/ { key = $0 }
                $1 == "DisplayName" && $2 == "REG_SZ" && $3 == title { print view " " key }'
    done | sort -u | wc -l
}
# Processes of this prefix whose command line matches.
wine_pids() {
    local pid
    for pid in $(pgrep -f "$1" || true); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$pid"
    done
    return 0 # whatever the last process was
}
wait_gone() { for _ in $(seq 300); do [[ -z $(wine_pids "$1") ]] && return 0; sleep 0.1; done; return 1; }
# Until the file or folder is gone, as long as a busy machine may take (60 s).
wait_removed() { for _ in $(seq 600); do [[ ! -e $1 ]] && return 0; sleep 0.1; done; return 1; }
# "NAME PARENT ID" of each Windows process, with Windows' process ids.
processes() {
    $wine64 wmic process get Name,ParentProcessId,ProcessId </dev/null 2>/dev/null |
        iconv -f UTF-16LE -t UTF-8 | tr -d '\r' | tail -n +2
}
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
# Waits for a program started in the background to end, and sets status to its exit code; one
# that is still up after a minute is ended.
wait_exit() {
    for _ in $(seq 600); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill "$1" 2>/dev/null || true
    status=0
    wait "$1" || status=$?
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
# Holds a file open in another program, which lets others read it but not write it, until
# release_file.
hold_file() {
    rm -f "$out/hold.in" "$out/hold.out"
    mkfifo "$out/hold.in"
    $wine64 "$hold_file" "$(winepath -w "$1")" <"$out/hold.in" >"$out/hold.out" 2>&1 &
    holder_pid=$!
    exec {holder}>"$out/hold.in"
    for _ in $(seq 100); do
        grep -q '^held' "$out/hold.out" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
release_file() {
    exec {holder}>&-
    wait "$holder_pid" 2>/dev/null || true
    holder_pid=""
}
# The exit code of a program run silently.
exit_code() {
    local status=0
    $wine64 "$@" </dev/null >/dev/null 2>&1 || status=$?
    echo "$status"
}
# The exit code of msiexec run quietly with the arguments.
msi_status() { exit_code msiexec "$@" /qn; }
# The exit code of a command line run whole, as Windows runs one (an Uninstall key's strings,
# /D= with blanks): from a batch file, whose exit /b code cmd returns.
command_line_exit_code() {
    printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$1" >"$out/command.bat"
    exit_code cmd /c "$(winepath -w "$out/command.bat")"
}
# The exit code of the NSIS entry's quiet uninstall, run as Apps & features runs it.
quiet_uninstall() {
    local string
    string=$(registry "$nsis_key" QuietUninstallString)
    command_line_exit_code "${string#REG_SZ }"
}
# The product code an MSI package installs under.
product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
# Everything under the Uninstall and Installer keys, the program's own key and the user's keys
# that names the program.
registry_mentions() {
    local key view
    for key in 'HKLM\Software\Microsoft\Windows\CurrentVersion' 'HKLM\Software\Classes\Installer' \
        "HKLM\\Software\\$maker" HKCU; do
        for view in 64 32; do
            $wine64 reg export "$key" "$(winepath -w "$out/export.reg")" /y "/reg:$view" >/dev/null 2>&1 || continue
            iconv -f UTF-16LE -t UTF-8 "$out/export.reg" | grep -ic -e "$title" -e "$maker" || true
        done
    done | awk '{ sum += $1 } END { print sum + 0 }'
}
# The files and folders that Windows is told to delete at the next restart, in its order.
pending_deletes() {
    $wine64 reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
        /v PendingFileRenameOperations 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *PendingFileRenameOperations *REG_MULTI_SZ *//p' | sed 's/\\0/\n/g' |
        awk 'NR % 2 == 1 && $0 != "" { sub(/\\$/, ""); print }'
}
temp_before=$(ls -A "$temp")
installer_cache=$(winepath -u 'C:\windows\Installer')
cache_before=$(ls -A "$installer_cache" 2>/dev/null || true)
mentions_before=$(registry_mentions)
# After an uninstall: no file, folder, shortcut, key or temporary folder of the program. Only what
# Windows is told to remove at the next restart may wait for it, a folder after what it holds;
# then it has to be gone.
nothing_left() {
    check test ! -e "$programs/$title"
    check test ! -e "$local_app_data/Programs/$title"
    check test -z "$(shortcuts)"
    check test "$(entries)" = 0
    check test "$(registry_mentions)" = "$mentions_before"
    local entry pending
    pending=$(pending_deletes || true)
    while read -r entry; do
        [[ -z $entry ]] && continue
        if grep -qF "$entry" <<<"$pending"; then
            pass "$1: $entry in the temporary folder is removed at the next restart"
        else
            fail "$1: $entry left in the temporary folder"
        fi
    done < <(comm -13 <(echo "$temp_before") <(ls -A "$temp"))
    # A folder goes only if it is listed again after everything inside it has been deleted.
    local misordered
    misordered=$(awk '!($0 in first) { first[$0] = NR } { last[$0] = NR }
        END { for (f in last) for (c in first) if (index(c, f "\\") == 1 && first[c] > last[f]) print f }' <<<"$pending" | sort -u)
    if [[ -z $misordered ]]; then pass "$1: each folder is deleted after what it holds"; else fail "$1: deleted before what it holds: $misordered"; fi
    wineboot --restart >/dev/null 2>&1
    check test "$(ls -A "$temp")" = "$temp_before"
    check test "$(ls -A "$installer_cache" 2>/dev/null || true)" = "$cache_before"
}


# Checks that the values of an Apps & features entry are as the lines "NAME|TYPE VALUE" on the
# standard input say:  check_entry LABEL KEY <<EOF ... EOF
check_entry() {
    local name expected
    while IFS='|' read -r name expected; do
        if [[ $(registry "$2" "$name") == "$expected" ]]; then
            pass "$1: $name is $expected"
        else
            fail "$1: $name is '$(registry "$2" "$name")', not '$expected'"
        fi
    done
}

# Clicks the button with TEXT (its "&" included) of a window whose caption begins with CAPTION,
# once it is there and enabled:  click CAPTION TEXT
click() { $wine64 "$click_button" "$@" </dev/null 2>&1 | tr -d '\r' | grep -qx clicked; }
