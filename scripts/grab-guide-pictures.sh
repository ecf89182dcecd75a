#!/usr/bin/env bash
# Grabs the two pictures of each user guide from the running program on a virtual screen, in
# the guide's own language: the help window's flag for that language is clicked first, as a
# user would, then the main window and the 6/49 selection screen (reached with six lucky numbers
# and Next) are saved with their title bars. Then rebuilds the guides with them.
#
#   scripts/grab-guide-pictures.sh [OUT-FOLDER]   default assets/docs/pictures
#
# Writes OUT-FOLDER/<language>/main-window.png and selections-649.png for en, fr, de, it, es.
# The program is $NUMORA_PROGRAM, default build/app/numora. Needs the Debian packages xvfb,
# x11-utils, openbox, xdotool, imagemagick and python3.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/assets/docs/pictures}
program=$(readlink -f "${NUMORA_PROGRAM:-$here/build/app/numora}")

for tool in Xvfb xwininfo openbox xdotool import convert identify python3; do
  command -v "$tool" >/dev/null || { echo "grab-guide-pictures: $tool is missing" >&2; exit 1; }
done
[ -x "$program" ] || { echo "grab-guide-pictures: no program at $program (build it first)" >&2; exit 1; }

source "$here/tools/driver/x11-driver.sh"
x11_work guide-pictures
x11_program "$program"
X11_WM_CONFIG=$(x11_plain_titles "$work") x11_session 1024x768 ||
  { echo "grab-guide-pictures: Xvfb did not start" >&2; exit 1; }

need() { form "$1" || { echo "grab-guide-pictures: no window $1 ($lang)" >&2; exit 1; }; }
act() { press "$@" || { echo "grab-guide-pictures: cannot press $2 in $1 ($lang)" >&2; exit 1; }; }

# Saves a window with its title bar and border, the pointer out of the way.
grab() {
  xdotool mousemove 1020 760
  sleep 0.8
  import -frame -window "$1" "$work/shot.png"
  convert "$work/shot.png" -strip "$2"
  echo "grab-guide-pictures: wrote $2 ($(identify -format '%wx%h' "$2"))"
}

# Flag of each guide's language in the help window.
declare -A flag=([en]=PicUK [fr]=picFRA [de]=picGER [it]=PicITA [es]=picSPA)

for lang in en fr de it es; do
  QT_QPA_PLATFORM=xcb "$program" >"$work/numora.log" 2>&1 &
  numora=$!
  pids+=("$numora")
  skip_splash
  main=$(need frm649sw_1)

  act frm649sw_1 CmdHlp
  help=$(need FrmRtfHlp)
  act FrmRtfHlp "${flag[$lang]}"
  sleep 0.5
  xdotool windowactivate --sync "$help" key --clearmodifiers alt+F4
  sleep 0.5

  mkdir -p "$out/$lang"
  grab "$main" "$out/$lang/main-window.png"

  act frm649sw_1 cmd649
  need Frm649sw_buttons > /dev/null
  act Frm649sw_buttons btnS7 btnS12 btnS19 btnS23 btnS31 btnS42
  box=$(window '^Entry of Draws done$') || { echo "grab-guide-pictures: no box 'Entry of Draws done' ($lang)" >&2; exit 1; }
  xdotool windowactivate --sync "$box" key Return
  sleep 0.5
  act Frm649sw_buttons btnNext
  select=$(need frmSelectPrn)
  grab "$select" "$out/$lang/selections-649.png"

  kill "$numora"
  wait "$numora" 2>/dev/null || true
done

python3 "$here/assets/docs/make-docs.py"
