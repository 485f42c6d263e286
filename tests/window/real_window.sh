#!/usr/bin/env bash
# Works a real window with real mouse and key events. Usage: xvfb-run real_window.sh BUILD_FOLDER
set -euo pipefail
export ASAN_OPTIONS=detect_leaks=0  # the desktop's libraries leak

# Full screen is the window manager's business.
jwm -f "$(dirname "$0")/jwmrc" 2>/dev/null &
manager=$!
log=$(mktemp)
"$1/showcase_window" 2>"$log" &
game=$!
trap 'kill $game $manager 2>/dev/null || true; cat "$log"; rm "$log"' EXIT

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
# A window that vanishes while it is searched (the toolkit may open one for a moment) fails the search; try again.
for _ in {1..5}; do
    window=$(xdotool search --sync --onlyvisible --name Showcase 2>/dev/null) && break
    sleep 0.2
done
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

# Full screen and back: the controls keep to the screen's corners, and then the window has its size again.
size() { xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p'; }
xdotool key F11
for _ in {1..50}; do [[ $(size) == 1400x900 ]] && break; sleep 0.1; done
[[ $(size) == 1400x900 ]] || { echo "full screen, the window is $(size)"; exit 1; }
xdotool mousemove --window "$window" 1295 804 click 1; expect jump
xdotool key alt+Return
for _ in {1..50}; do [[ $(size) == 800x600 ]] && break; sleep 0.1; done
[[ $(size) == 800x600 ]] || { echo "back from full screen, the window is $(size)"; exit 1; }

# A key or a finger held while the window loses the focus lets go at once, and is not stuck once the focus is back.
lose_focus() {
    xdotool windowunmap --sync "$window"; expect still
    xdotool "$@"
    xdotool windowmap --sync "$window"
    xdotool windowfocus --sync "$window"
}
xdotool keydown d; expect right
lose_focus keyup d
xdotool key a; expect left; expect still
xdotool mousemove --window "$window" 90 535 mousedown 1; expect left
lose_focus mouseup 1
xdotool key d; expect right; expect still

kill -TERM $game; expect gone
wait $game
