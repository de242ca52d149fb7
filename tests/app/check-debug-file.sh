#!/usr/bin/env bash
# trivell.exe ships without its symbols and keeps a link to the debug file beside it in the build:
# the link names that file and carries its checksum, the file holds the debugging sections for the
# program's own sections, a debugger finds the program's source lines through it, and neither the
# installed tree (what every download is packed from) nor the portable zip carries it.
#   check-debug-file.sh OBJDUMP OBJCOPY GDB PROGRAM BUILD_DIR
set -euo pipefail
objdump=$1 objcopy=$2 gdb=$3 program=$4 build=$5
work=$(mktemp -d "$build/debug-file.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }
sections() { "$objdump" -h "$1" | awk '$1 ~ /^[0-9]+$/ { print $2, $3, $4 }'; }

"$objcopy" --dump-section .gnu_debuglink="$work/link" "$program" "$work/copy" 2>/dev/null || true
[[ -s $work/link ]] || { echo "FAILED: $program has no debug link"; exit 1; }
# The link: the file's name, padded with zeros to four bytes, and the CRC-32 of the file.
read -r name crc < <(python3 -c '
import sys, struct
data = open(sys.argv[1], "rb").read()
name = data[:data.index(b"\0")].decode()
print(name, struct.unpack("<I", data[-4:])[0])' "$work/link")
debug_file=$(dirname "$program")/$name
if [[ ! -f $debug_file ]]; then
    fail "the linked debug file $name is not beside the program"
else
    actual=$(python3 -c 'import sys, zlib; print(zlib.crc32(open(sys.argv[1], "rb").read()))' "$debug_file")
    [[ $actual == "$crc" ]] || fail "$name is not the debug file of this program (checksum $actual, linked $crc)"
    grep -q '^\.debug_info ' <(sections "$debug_file") || fail "$name has no debugging information"
    # The program's sections at the same addresses and sizes as in the debug file.
    while read -r section size address; do
        grep -qx "$section $size $address" <(sections "$debug_file") ||
            fail "$name does not describe the program's $section"
    done < <(sections "$program" | grep -v '^\.gnu_debuglink ')
    # What a crash report needs: an address of the program turned into its function and line.
    line=$("$gdb" -nx -batch -ex 'info line WinMain' "$program" 2>&1 || true)
    grep -q 'of "[^"]*app/WinMain.cpp" starts at address' <<<"$line" ||
        fail "the debugger finds no source line through the link: $line"
fi
if sections "$program" | grep -q '^\.debug_'; then fail "the program still carries its symbols"; fi

cmake --install "$build" --prefix "$work/installed" >/dev/null
if find "$work/installed" -name '*.debug' | grep -q .; then fail "the debug file is installed"; fi
for zip in "$build"/*.zip; do
    [[ -e $zip ]] || continue
    if unzip -Z1 "$zip" | grep -q '\.debug$'; then fail "$(basename "$zip") carries the debug file"; fi
done

[[ $failed == 0 ]] && echo "ok: the program links $name beside it, which matches it and ships in no download"
exit $failed
