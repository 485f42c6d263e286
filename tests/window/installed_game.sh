#!/usr/bin/env bash
# Installs the game, moves the prefix elsewhere, and starts the game from there in a real window.
# Usage: xvfb-run installed_game.sh BUILD_FOLDER
set -euo pipefail
export ASAN_OPTIONS=detect_leaks=0  # the desktop's libraries leak
export SDL_AUDIODRIVER=dummy

work=$(mktemp -d)
trap 'kill $game 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
for file in bin/emberfrost share/applications/emberfrost.desktop share/icons/hicolor/scalable/apps/emberfrost.svg; do
    [[ -f $work/moved/$file ]] || { echo "the install lacks $file"; exit 1; }
done

"$work/moved/bin/emberfrost" --data "$work/data" 2>"$work/log" &
game=$!
# A window that vanishes while it is searched (the toolkit may open one for a moment) fails the search; try again.
for _ in {1..5}; do
    timeout 60 xdotool search --sync --onlyvisible --name '^Emberfrost$' >/dev/null 2>&1 && break
    sleep 0.2
done
xdotool search --onlyvisible --name '^Emberfrost$' >/dev/null || { cat "$work/log"; exit 1; }
for _ in {1..600}; do
    [[ -s $work/data/profile.db ]] && break
    sleep 0.1
done
[[ -s $work/data/profile.db ]] || { echo "the game kept no profile"; cat "$work/log"; exit 1; }
kill -0 $game || { echo "the game ended by itself"; cat "$work/log"; exit 1; }
kill -TERM $game  # as the desktop asks a program to end
wait $game
