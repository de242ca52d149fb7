#!/usr/bin/env bash
# The desktop menu entries of Wine's in the home folder, where winemenubuilder would write them
# for what an installer puts in the Start menu: one path a line, sorted.
find "${XDG_DATA_HOME:-$HOME/.local/share}/applications" \
    "${XDG_CONFIG_HOME:-$HOME/.config}/menus" -path '*wine*' 2>/dev/null | sort || true
