#!/usr/bin/env bash
# Pictures of every window of the program, with title bars, on a virtual screen with openbox,
# in English or German (the help window's flag chosen first, as a user chooses it), so that the
# Linux program and the Windows program under Wine can be set side by side:
#
#   scripts/grab-window-pictures.sh linux|windows en|de OUT-FOLDER
#
# Writes OUT-FOLDER/<linux|windows>-<en|de>-<window>.png for the splash, the main window, help,
# About, the agreement, the three entry screens, the custom settings, the 6/49 selection screen,
# its display of 20 tickets and the odds of a custom 8/80 lottery. The Linux program is
# build/app/numora; the Windows program is the zip of build-windows/, unpacked into a fresh Wine
# prefix. X11_DISPLAY=:N chooses the display. Needs xvfb, x11-utils, openbox, xdotool,
# imagemagick, python3-xlib, and wine and unzip for Windows.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
platform=$1 lang=$2 out=$(mkdir -p "$3" && readlink -f "$3")
source "$here/tools/driver/x11-driver.sh"
x11_work pictures
source "$here/tests/e2e/private-home.sh"
private_home "$work"
case $platform in
  linux)
    program=$here/build/app/numora
    x11_program "$program"
    start() { QT_QPA_PLATFORM=xcb "$program" > "$work/numora.log" 2>&1 & numora=$!; pids+=("$numora"); }
    ;;
  windows)
    export NUMORA_LAYOUT=$here/build-windows/layout/numora-layout.json NUMORA_DRIVER_TITLES=1
    export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    bash "$here/packaging/windows/wine-prefix.sh" "$WINEPREFIX"
    folder=$WINEPREFIX/drive_c/Numora
    mkdir -p "$folder"
    unzip -q "$(ls "$here"/build-windows/numora-*-win64.zip | head -n1)" -d "$folder"
    start() { (cd "$folder" && exec wine numora.exe) > "$work/numora.log" 2>&1 & numora=$!; pids+=("$numora"); }
    ;;
  *) echo "grab-window-pictures: linux or windows, not $platform" >&2; exit 2 ;;
esac
X11_WM_CONFIG=$(x11_plain_titles "$work") x11_session 1024x768

need() { form "$1" || { echo "grab-window-pictures: no window $1" >&2; exit 1; }; }
act() { press "$@" || { echo "grab-window-pictures: cannot press $2 in $1" >&2; exit 1; }; }
grab() { # grab WINDOW-NAME PICTURE-NAME
  local id
  id=$(need "$1")
  xdotool mousemove 1020 760
  sleep 0.8
  import -frame -window "$id" "$out/$platform-$lang-$2.png"
  echo "$out/$platform-$lang-$2.png"
}
close() { xdotool windowactivate --sync "$(need "$1")" key --clearmodifiers alt+F4; sleep 0.5; }
stop() { kill "$numora" 2>/dev/null; wait "$numora" 2>/dev/null || true; sleep 1; }
# The program started, past its splash, in the chosen language.
begin() {
  start
  if [ "${1:-}" = splash ]; then grab frmSplash splash; fi
  skip_splash || true  # xdotool may fail as the splash goes
  need frm649sw_1 > /dev/null
  if [ "$lang" = de ]; then
    act frm649sw_1 CmdHlp
    act FrmRtfHlp picGER
    sleep 0.5
    close FrmRtfHlp
  fi
}

begin splash
grab frm649sw_1 main
act frm649sw_1 CmdHlp
sleep 1
grab FrmRtfHlp help
close FrmRtfHlp
act frm649sw_1 cmdAbout
grab frmNumora_About about
act frmNumora_About btnUela
sleep 1
grab rtfLic agreement
stop

begin
act frm649sw_1 cmd649
grab Frm649sw_buttons entry-649
act Frm649sw_buttons btnS5 btnS12 btnS33 btnS7 btnS41 btnS2
box=$(window "^Entry of Draws done\$") || { echo "grab-window-pictures: no box after six numbers" >&2; exit 1; }
xdotool windowactivate --sync "$box" key Return
sleep 0.5
act Frm649sw_buttons btnNext
grab frmSelectPrn selection-649
act frmSelectPrn optSel20 disSel
sleep 1
grab frmShwSel649 display-649-20
stop

begin
act frm649sw_1 cmdS7
grab frmS7sw_buttons entry-super7
stop

begin
act frm649sw_1 btnCst
grab frmLottSet settings
# 8 balls drawn of 80: balls in lottery typed, balls drawn raised twice from 6.
act frmLottSet Text3
xdotool key --clearmodifiers ctrl+a type 80
act frmLottSet imgCBtnUp2 imgCBtnUp2 cmdNext
grab frmC_buttons entry-custom
act frmC_buttons cmdCOdds
sleep 1
grab frmOddsLott odds-8-80
stop
