#!/usr/bin/env bash
# Starts the game with SDL's software renderer, as on a machine without OpenGL, in windows of several shapes, and
# fails if it dies while it plays. Usage: xvfb-run software_renderer.sh BUILD_FOLDER
set -euo pipefail
export ASAN_OPTIONS=detect_leaks=0  # the desktop's libraries leak
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

work=$(mktemp -d)
trap 'kill $game 2>/dev/null || true; rm -rf "$work"' EXIT
for size in 1280x720 1920x1080 2400x1080; do
    "$1/emberfrost" --size "$size" --data "$work/$size" 2>"$work/log" &
    game=$!
    timeout 60 xdotool search --sync --onlyvisible --name '^Emberfrost$' >/dev/null || { cat "$work/log"; exit 1; }
    sleep 4
    kill -0 $game 2>/dev/null || { wait $game || echo "the game died at $size with $?"; cat "$work/log"; exit 1; }
    kill -TERM $game
    wait $game
done
