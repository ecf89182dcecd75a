# The real program on a virtual X display, driven with xdotool as a user would, its windows and
# controls found by their names. Sourced by the end-to-end tests, the start-up benchmark and the
# scripts that make screenshots, the guides' pictures and the help video. The caller keeps a
# `pids` array and ends those processes on exit (x11_work).
# The Python scripts they run import the driver as the package `driver`.
PYTHONPATH=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")${PYTHONPATH:+:$PYTHONPATH}
export PYTHONPATH

# x11_work NAME: a work folder /tmp/numora-NAME.XXXXXX in $work and an empty `pids` array; on
# exit the processes in it end, the last started first (and those of a Wine prefix in
# $work/wine), and the folder goes.
x11_work() {
  work=$(mktemp -d "/tmp/numora-$1.XXXXXX")
  pids=()
  trap x11_cleanup EXIT
}
x11_cleanup() {
  local i
  [ -d "$work/wine" ] && { WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true; }
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Starts Xvfb on a free display of the given size (1024x768) and sets DISPLAY; then a small
# window manager (openbox) unless X11_NO_WM=1; their ids go into `pids`. X11_DISPLAY=:N asks for
# that display; otherwise the first free one from X11_FIRST_DISPLAY (80). X11_WM_CONFIG=FILE
# gives openbox that configuration. Fails when the X server does not start. The help video's
# maker starts the same session from Python (session.py).
x11_session() {
  local line started
  line=$(/usr/bin/python3 -m driver.session start "${1:-1024x768}") || return 1
  read -r -a started <<<"$line"
  export DISPLAY=${started[0]}
  pids+=("${started[@]:1}")
}

window() { # waits for a visible window whose title matches (a message box), prints its id
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
    # Give the window manager a moment to place it before anything is clicked in it.
    [ -n "$id" ] && { sleep 0.5; echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Screen position of a window's client area and its size: x y width height (xwininfo, since
# xdotool counts the window manager's frame twice).
client_rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# Moves the pointer to screen point x y in small steps (default 12), so that a viewer can
# follow it.
glide() {
  local x0 y0 steps=${3:-12} i X Y SCREEN WINDOW moves=()
  eval "$(xdotool getmouselocation --shell)"
  x0=$X y0=$Y
  for ((i = 1; i <= steps; i++)); do
    moves+=(mousemove $((x0 + ($1 - x0) * i / steps)) $((y0 + ($2 - y0) * i / steps)) sleep 0.03)
  done
  xdotool "${moves[@]}"
}

# A copy of the system's openbox configuration whose title bars show the window's icon, title
# and close button only, as the program's fixed-size windows have; prints its path.
x11_plain_titles() { /usr/bin/python3 -m driver.session plain-titles "$1"; }

# The program's windows by their names and their controls by their objectNames, through
# tools/driver/x11.py and the layout file the build wrote beside PROGRAM (x11_program PROGRAM
# says which; NUMORA_LAYOUT=FILE overrides it). A window that does not show, or a control that
# is gone, moved out of its window or under another, fails with its name on the error output.
x11_program() {
  export NUMORA_LAYOUT=${NUMORA_LAYOUT:-$(dirname "$(dirname "$(readlink -f "$1")")")/layout/numora-layout.json}
}
x11() { /usr/bin/python3 -m driver.x11 "$@"; }
form() { x11 window "$1"; }                  # waits for the window named $1, prints its id
press() { x11 click "$@"; }                  # press WINDOW CONTROL [CONTROL...]
# The splash screen, when it shows, is closed with a key. The splash is gone when the key is let
# go, and xdotool then may fail before it lets the key go: it is let go again.
skip_splash() {
  local splash
  if splash=$(x11 window frmSplash 2>/dev/null); then
    xdotool key --window "$splash" space 2>/dev/null; xdotool keyup space 2>/dev/null
  fi
  return 0
}

# Splash, main window, six numbered buttons of the 6/49 entry screen, the "Entry of Draws done"
# box, Next and Show. Leaves the selection screen's id in $select; says what went wrong.
pick649() {
  local done_box
  skip_splash
  form frm649sw_1 > /dev/null || { echo "the main window did not show"; return 1; }
  press frm649sw_1 cmd649 || { echo "the main window's 6/49 button cannot be pressed"; return 1; }
  form Frm649sw_buttons > /dev/null || { echo "the 6/49 entry screen did not open"; return 1; }
  press Frm649sw_buttons btnS5 btnS12 btnS33 btnS7 btnS41 btnS2 || { echo "the numbers cannot be pressed"; return 1; }
  done_box=$(window '^Entry of Draws done$') || { echo "no 'Entry of Draws done' after six numbers"; return 1; }
  xdotool windowactivate --sync "$done_box" key Return
  sleep 0.5
  press Frm649sw_buttons btnNext || { echo "Next cannot be pressed"; return 1; }
  select=$(form frmSelectPrn) || { echo "Next did not open the selection screen"; return 1; }
  press frmSelectPrn disSel || { echo "Show cannot be pressed"; return 1; }
  form frmShwSel649 > /dev/null || { echo "Show did not open the display window"; return 1; }
}

# Splash, main window, Help and the help window's film picture, which opens the help video
# window; says what went wrong.
open_help_video() {
  skip_splash
  form frm649sw_1 > /dev/null || { echo "the main window did not show"; return 1; }
  press frm649sw_1 CmdHlp || { echo "Help cannot be pressed"; return 1; }
  form FrmRtfHlp > /dev/null || { echo "Help did not open the help window"; return 1; }
  press FrmRtfHlp imgFilm || { echo "the film picture cannot be pressed"; return 1; }
}
