# Sourced by the scripts that run a command in a Wine session of their own (in-session.sh,
# installer-session.sh): starts an Xvfb screen with openbox on it for the prefix, and at exit
# ends the prefix's Wine server, openbox and Xvfb and removes the session's folder.
#   start_x_session FOLDER PREFIX WIDTHxHEIGHT
#   run_in_x_session COMMAND [ARGUMENTS...]
start_x_session() {
    x_session_folder=$1
    # Xvfb picks a free display number itself and tells it on a pipe; its own words are kept
    # for when it tells none.
    mkfifo "$1/display"
    Xvfb -displayfd 3 -screen 0 "${3}x24" -nolisten tcp 3>"$1/display" >/dev/null 2>"$1/xvfb.log" &
    x_session_xvfb=$!
    x_session_openbox=
    trap end_x_session EXIT
    local display=
    read -r display <"$1/display"
    if [[ -z $display ]]; then
        echo "FAILED: Xvfb gave the session no display:" >&2
        cat "$1/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$display" WINEPREFIX="$2"
    openbox >/dev/null 2>&1 &
    x_session_openbox=$!
}

# Runs the session's command, and says how it ended where it failed: a program that ends
# without a word (killed, or its output lost) still tells the test's log something.
run_in_x_session() {
    "$@"
    local status=$?
    [[ $status -eq 0 ]] || echo "FAILED: $* ended with exit status $status" >&2
    return $status
}

end_x_session() {
    wineserver -k >/dev/null 2>&1
    kill "$x_session_openbox" "$x_session_xvfb" 2>/dev/null
    wait "$x_session_openbox" "$x_session_xvfb" 2>/dev/null
    rm -rf "$x_session_folder"
}
