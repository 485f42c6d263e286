#!/usr/bin/env bash
# The exit codes of both programs, and that each complaint is one line. Usage: command_lines.sh BUILD_FOLDER
set -uo pipefail
cd "$1" || exit 1
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR

failures=0
expect() {
    local code=$1 lines=$2 complaint
    complaint=$("${@:3}" 2>&1 >/dev/null)
    [[ $? == "$code" && $(printf %s "$complaint" | grep -c '') == "$lines" ]] && return
    echo "${*:3}: expected exit $code and $lines line(s), got: $complaint"
    failures=$((failures + 1))
}

expect 0 0 ./emberfrost --help
expect 2 1 ./emberfrost --loud
expect 2 1 ./emberfrost --size 1280
expect 1 1 ./emberfrost  # there is no display
expect 2 1 ./playtest
expect 2 1 ./playtest no-such.play
expect 2 1 ./playtest --clock noon - </dev/null
expect 0 0 ./playtest - <<<'wait 1'
expect 1 1 ./playtest - <<<'expect scene Nowhere'
expect 2 1 ./playtest - <<<'dance'
exit $failures
