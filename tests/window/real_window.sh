#!/usr/bin/env bash
# Works a real window with real mouse and key events. Usage: xvfb-run real_window.sh BUILD_FOLDER
set -euo pipefail
export ASAN_OPTIONS=detect_leaks=0  # the desktop's libraries leak

log=$(mktemp)
"$1/showcase_window" 2>"$log" &
game=$!
trap 'kill $game 2>/dev/null || true; cat "$log"; rm "$log"' EXIT

heard=0
expect() {
    heard=$((heard + 1))
    for _ in {1..600}; do
        line=$(sed -n 's/^mascot: //p' "$log" | sed -n ${heard}p)
        [[ -z $line ]] || break
        sleep 0.1
    done
    [[ $line == "$1" ]] || { echo "expected '$1', heard '$line'"; exit 1; }
}

expect ready
window=$(xdotool search --sync --onlyvisible --name Showcase)
xdotool windowfocus --sync "$window"

xdotool mousemove --window "$window" 420 55 click 1; expect hello
xdotool mousemove --window "$window" 90 635 mousedown 1; expect left
xdotool key space; expect jump
xdotool mouseup 1; expect still
xdotool keydown d keydown Right; expect right
xdotool keyup d key Tab; expect swapped
xdotool keyup Right; expect still

# The controls keep to the corners of a window of another shape.
xdotool windowsize --sync "$window" 800 600
xdotool key t; expect swapped
xdotool mousemove --window "$window" 740 545 click 1; expect jump

kill -TERM $game; expect gone
wait $game
