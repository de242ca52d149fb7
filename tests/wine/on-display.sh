#!/usr/bin/env bash
# Runs a command on the X display of the Wine prefix that the tests share (set-up.sh), for a test
# that drives windows of that prefix itself:  on-display.sh SESSION COMMAND [ARGUMENTS...]
set -euo pipefail
display=$(cat "$1/display")
DISPLAY=":$display" exec "${@:2}"
