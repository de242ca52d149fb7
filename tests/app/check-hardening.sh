#!/usr/bin/env bash
# trivell.exe is hardened: its header asks Windows for address space layout randomisation with a
# high-entropy base and for no execution of data pages, and says it is aware of terminal servers;
# its functions are stack-protected and its C library calls fortified, with the checks linked in
# (libssp, statically: check-imports.sh sees that no DLL of it is imported). The symbols are read
# from the debug file kept beside the program, which itself ships without them.
#   check-hardening.sh OBJDUMP NM PROGRAM DEBUG_FILE
set -euo pipefail
objdump=$1 nm=$2 program=$3 debug_file=$4
failed=0
fail() { echo "FAILED: $*"; failed=1; }

flags=$("$objdump" -p "$program" | sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p')
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT TERMINAL_SERVICE_AWARE; do
    grep -qw "$flag" <<<"$flags" || fail "the header lacks $flag"
done

symbols=$("$nm" "$debug_file" 2>/dev/null || true)
# The protector's failure handler, and fortified calls (memcpy, strlen, ... with their checks).
for symbol in __stack_chk_fail __stack_chk_guard __chk_fail; do
    grep -qE " $symbol\$" <<<"$symbols" || fail "$symbol is not linked in"
done
grep -qE ' __[a-z]+_chk$' <<<"$symbols" || fail "no fortified call is linked in"

[[ $failed == 0 ]] && echo "ok: randomised, no-execute, terminal-server aware, stack-protected, fortified"
exit $failed
