#!/usr/bin/env bash
# Under a window manager (openbox), the About window is placed once, when the window manager has
# framed it: its client at its place, or, on a screen too small for that place, moved in just
# far enough that its frame is on the screen. A move that another program asks of the window
# manager afterwards stays, the first one as much as any later one, and so does a place that a
# rule of the window manager gives it.
# Drives the program from outside, on an X display of its own:  about-under-wm.sh PROGRAM
set -uo pipefail
program=$1
# The client's place by its design (2340 x 1935 twips), in pixels.
place_x=156 place_y=129

failed=0
check() { if "$@"; then echo "ok: $*"; else echo "FAILED: $*"; failed=1; fi; }

# The window of that name, once it is on the screen; fails when it does not come.
window() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --limit 1 --name "^$1\$" 2>/dev/null) && [[ -n $id ]] && echo "$id" && return 0
        sleep 0.05
    done
    echo "FAILED: no window named $1" >&2
    return 1
}
# Asks the window manager to activate the window until it is the active one: keys go to it
# from then on.
activate() {
    for _ in $(seq 100); do
        [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]] && return 0
        xdotool windowactivate "$1" 2>/dev/null
        sleep 0.1
    done
    echo "FAILED: window $1 never became active" >&2
    return 1
}
# The client's place and size on the screen, and the frame's widths: left, right, top, bottom.
client() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                     /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'; }
frame() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
# True once the client stands at (x, y), and still does a second later: the program has had
# every event of the move by then.
stays_at() {
    local id=$1 x=$2 y=$3 at
    for _ in $(seq 100); do
        read -r at_x at_y _ <<<"$(client "$id")"
        [[ $at_x == "$x" && $at_y == "$y" ]] && break
        sleep 0.05
    done
    sleep 1
    read -r at_x at_y _ <<<"$(client "$id")"
    at="$at_x,$at_y"
    [[ $at == "$x,$y" ]] || { echo "  at $at, not at $x,$y" >&2; return 1; }
}

# Runs the program on a screen of that size under openbox (with the settings file given, if
# any), opens the About window from the keyboard and leaves its window id in $about.
session() {
    local screen=$1 settings=()
    [[ $# -gt 1 ]] && settings=(--config-file "$2")
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
    xvfb=$!
    read -r display <"$scratch/display"
    rm "$scratch/display"
    export DISPLAY=":$display"
    # Openbox runs its start-up command once it manages windows: a window mapped before then
    # may never be.
    rm -f "$scratch/managing"
    openbox "${settings[@]}" --startup "touch '$scratch/managing'" >/dev/null 2>&1 &
    openbox=$!
    for _ in $(seq 200); do
        [[ -e $scratch/managing ]] && break
        sleep 0.05
    done
    QT_QPA_PLATFORM=xcb "$program" </dev/null >"$scratch/program.log" 2>&1 &
    pid=$!
    local start q1
    start=$(window Startpage) || { cat "$scratch/program.log"; return 1; }
    activate "$start" || return 1
    xdotool key Tab Tab Return # to the logo, which starts the quiz
    q1=$(window 'First question') || return 1
    activate "$q1" || return 1
    xdotool key Delete
    about=$(window 'About Trivell') || return 1
    activate "$about" || return 1
}
end_session() {
    kill "$pid" "$openbox" "$xvfb" 2>/dev/null
    wait "$pid" "$openbox" "$xvfb" 2>/dev/null
}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/trivell-about.XXXXXX")
pid='' openbox='' xvfb=''
trap 'end_session; rm -rf "$scratch"' EXIT

# A screen that holds the place: the client stands there, and moves from other programs stay.
if session 1280x1024; then
    check stays_at "$about" "$place_x" "$place_y"
    xdotool windowmove "$about" 1080 300 # partly off the screen, towards a second one
    check stays_at "$about" 1080 300
    wmctrl -i -r "$about" -e 0,600,500,-1,-1
    check stays_at "$about" 600 500
    xdotool windowmove "$about" 200 100
    check stays_at "$about" 200 100
else
    failed=1
fi
end_session

# A screen too small for the place: the window moves in until its frame is on the screen.
if session 480x360; then
    read -r _ right top bottom <<<"$(frame "$about")"
    read -r _ _ width height <<<"$(client "$about")"
    check stays_at "$about" $((480 - right - width)) $((360 - bottom - height))
    (( top > 0 )) || { echo "FAILED: the About window was not framed"; failed=1; }
else
    failed=1
fi
end_session

# A window rule of the window manager's, which puts the window elsewhere as it maps it.
cat >"$scratch/rule.xml" <<'END'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application title="About Trivell">
      <position force="yes"><x>700</x><y>400</y></position>
    </application>
  </applications>
</openbox_config>
END
if session 1280x1024 "$scratch/rule.xml"; then
    read -r left _ top _ <<<"$(frame "$about")"
    check stays_at "$about" $((700 + left)) $((400 + top))
else
    failed=1
fi
exit $failed
