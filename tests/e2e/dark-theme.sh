#!/usr/bin/env bash
# The real program under Xvfb as users of a dark or high-contrast GNOME desktop meet it: Qt's
# GTK platform theme with GNOME's dark style (Adwaita:dark), then its inverse high-contrast one.
# Under each, screenshots of the 6/49 entry screen with its numbers entered, the odds window,
# the selection screen, the display window, the help window and the custom settings, and every
# text of each measured against what lies behind it (tests/e2e/contrast.py): at least 4.5:1.
# NUMORA_SHOTS=FOLDER keeps the screenshots there. Exit 77 = skipped, with the reason.
set -u
program=$(readlink -f "$1")
source "$(dirname "$(readlink -f "$0")")/harness.sh"
need Xvfb openbox xdotool import convert python3
[ -n "$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -1)" ] \
  || skip "the GTK platform theme for Qt 6 (qt6-gtk-platformtheme) is not installed"

e2e_work dark-theme
export NO_AT_BRIDGE=1
x11_program "$program"
x11_session || skip "Xvfb did not start"

failures=0
# shot THEME WINDOW [CONTROL...]: the window's client area, measured.
shot() {
  local theme=$1 name=$2 id file
  shift 2
  id=$(form "$name") || fail "$theme: the window $name did not show"
  sleep 0.5
  file=$work/$theme-$name
  import -window "$id" "$file.png" && convert "$file.png" "$file.ppm" || fail "$theme: no screenshot of $name"
  python3 "$here/contrast.py" "$NUMORA_LAYOUT" "$name" "$file.ppm" "$@" | sed "s/^/$theme: /"
  [ "${PIPESTATUS[0]}" = 0 ] || failures=$((failures + 1))
  [ -z "${NUMORA_SHOTS:-}" ] || { mkdir -p "$NUMORA_SHOTS" && cp "$file.png" "$NUMORA_SHOTS/"; }
}

for theme in Adwaita:dark HighContrastInverse; do
  QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$theme "$program" > "$work/numora.log" 2>&1 &
  app=$!
  pids+=($app)
  skip_splash
  form frm649sw_1 > /dev/null || fail "$theme: the main window did not show"
  press frm649sw_1 cmd649 || fail "$theme: the main window's 6/49 button cannot be pressed"
  form Frm649sw_buttons > /dev/null || fail "$theme: the 6/49 entry screen did not open"
  press Frm649sw_buttons btnS5 btnS12 btnS33 btnS7 btnS41 btnS2 || fail "$theme: the numbers cannot be pressed"
  box=$(window '^Entry of Draws done$') || fail "$theme: no 'Entry of Draws done' after six numbers"
  xdotool windowactivate --sync "$box" key Return
  shot "$theme" Frm649sw_buttons lbl649ent_shw
  press Frm649sw_buttons cmd649Odds || fail "$theme: Odds cannot be pressed"
  shot "$theme" frmOddsLott canvas
  press frmOddsLott cmdOddsLottClose
  press Frm649sw_buttons btnNext || fail "$theme: Next cannot be pressed"
  shot "$theme" frmSelectPrn
  press frmSelectPrn disSel || fail "$theme: Show cannot be pressed"
  shot "$theme" frmShwSel649 canvas
  press frm649sw_1 CmdHlp || fail "$theme: Help cannot be pressed"
  shot "$theme" FrmRtfHlp RtfBoxHlp
  press frm649sw_1 btnCst || fail "$theme: the custom lottery button cannot be pressed"
  shot "$theme" frmLottSet
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
done
[ "$failures" = 0 ] || { echo "FAILED: $failures windows have a text below 4.5:1"; exit 1; }
echo "1 passed, 0 failed"
