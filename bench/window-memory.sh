#!/usr/bin/env bash
# Resident memory of the program before and after a long session of flag clicks and window
# openings, to catch what each click or opening keeps: bench/window-memory.sh [BUILD_DIR] [FLAG_CLICKS] [OPENINGS]
#  - FLAG_CLICKS (200) clicks on the help window's flags, taking every flag in turn;
#  - OPENINGS (50) openings and closings of each of the help, video, About, agreement, odds
#    and custom settings windows.
# "Before" is measured after one warm-up round of all of them, so that what a first opening
# loads once (libraries, fonts, pictures) is not counted as growth. Fails when the program
# grows by more than 3 MB (MAX_GROWTH_KIB). With X11_DISPLAY set, uses that display (with its
# window manager) instead of starting its own; WINDOWS="help video about odds settings" narrows
# the openings to some of them (the agreement viewer goes with the About box). The session itself
# (window-memory.py) finds the windows and their controls by name, through tools/driver.
set -u
build=${1:-build}; clicks=${2:-200}; openings=${3:-50}
max_growth=${MAX_GROWTH_KIB:-3072}
root=$(cd "$(dirname "$0")/.." && pwd)
program=$build/app/numora
[ -x "$program" ] || { echo "missing $program: build first" >&2; exit 2; }
for tool in Xvfb openbox xdotool; do command -v "$tool" > /dev/null || { echo "$tool is not installed" >&2; exit 2; }; done
/usr/bin/python3 -c "import Xlib" 2> /dev/null || { echo "python3-xlib is not installed" >&2; exit 2; }

pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done' EXIT
source "$root/tools/driver/x11-driver.sh"
if [ -n "${X11_DISPLAY:-}" ]; then
  export DISPLAY=$X11_DISPLAY
else
  x11_session || { echo "Xvfb did not start" >&2; exit 1; }
fi

windows=${WINDOWS:-help video about odds settings}
read -r before after < <(/usr/bin/python3 "$root/bench/window-memory.py" "$program" "$clicks" "$openings" $windows) \
  || { echo "FAILED: the session did not run to its end" >&2; exit 1; }

awk -v b="$before" -v a="$after" -v c="$clicks" -v o="$openings" -v m="$max_growth" 'BEGIN {
  printf "resident memory: %d KiB before, %d KiB after %d flag clicks and %d openings of each window: %+d KiB (at most %d)\n", b, a, c, o, a - b, m
  exit (a - b > m)
}'
