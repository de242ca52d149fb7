#!/usr/bin/env bash
# Under a window manager (openbox), Del on question 1 brings the open About window to the front
# with the keyboard: when it is behind question 1, and when the window manager has minimised it.
# Drives trivell.exe from outside, as a person does:  front-under-wm.sh PROGRAM
# Runs in a Wine session of its own (in-session.sh): its X display and openbox.
set -uo pipefail
program=$1
/usr/lib/wine/wine64 "$program" </dev/null >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; xdotool keyup Delete Tab Return >/dev/null 2>&1' EXIT

failed=0
check() { if "$@"; then echo "ok: $*"; else echo "FAILED: $*"; failed=1; fi; }
# The window of that name, once it is there; fails when it does not come.
window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --limit 1 --name "^$1\$" 2>/dev/null) && [[ -n $id ]] && echo "$id" && return 0
        sleep 0.05
    done
    echo "FAILED: no window named $1" >&2
    return 1
}
# True once the active window is the one named, within a few seconds.
becomes_active() {
    for _ in $(seq 100); do
        [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "$1" ]] && return 0
        sleep 0.05
    done
    return 1
}
# True once the window is on the screen (mapped and viewable).
is_shown() {
    for _ in $(seq 100); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
        sleep 0.05
    done
    return 1
}
# True when the first window is above the second in the window manager's stacking order.
is_above() {
    local stack
    stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    local first second position=0
    for id in $stack; do
        position=$((position + 1))
        (( id == $1 )) && first=$position
        (( id == $2 )) && second=$position
    done
    [[ -n ${first:-} && -n ${second:-} ]] && (( first > second ))
}

start=$(window Startpage) || exit 1
xdotool windowactivate --sync "$start"
check becomes_active Startpage
xdotool key Tab Tab Return # to the logo, which starts the quiz
q1=$(window 'First question') || exit 1
check becomes_active 'First question'
xdotool key Delete
about=$(window 'About Trivell') || exit 1
check becomes_active 'About Trivell'

# Behind question 1.
xdotool windowactivate --sync "$q1"
check becomes_active 'First question'
xdotool key Delete
check becomes_active 'About Trivell'
check is_above "$about" "$q1"

# Minimised by the window manager.
xdotool windowminimize --sync "$about"
xdotool windowactivate --sync "$q1"
check becomes_active 'First question'
xdotool key Delete
check is_shown "$about"
check becomes_active 'About Trivell'
check is_above "$about" "$q1"
exit $failed
