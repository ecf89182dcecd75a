#!/usr/bin/env bash
# The Windows program of the build tree under Wine on a virtual X display: Help, then the film
# picture opens the help video window. The video must play inside picVideo: screenshots taken
# two seconds apart show frames there that are not black, that change, and that fill the picture
# while the window around it stays untouched; no failure box shows. Then, from a copy of the
# program folder without the video, the same opening shows the failure box, and the window
# stays open and closes normally.
#   windows-help-video.sh PROGRAM_FOLDER LAYOUT RUNTIME_FOLDER...
# The run-time folders (Qt's libraries, the compiler's run-time) go on the program's PATH.
# NUMORA_SHOTS=FOLDER keeps the screenshots. Exit 77 = skipped, with the reason.
set -u
folder=$(readlink -f "$1")
export NUMORA_LAYOUT
NUMORA_LAYOUT=$(readlink -f "$2")
shift 2
wine_path=
for dir in "$@"; do wine_path+="Z:${dir//\//\\};"; done
wine_path+='C:\windows\system32;C:\windows'
source "$(dirname "$(readlink -f "$0")")/harness.sh"

need wine wineserver Xvfb openbox xdotool import convert compare
[ -f "$NUMORA_LAYOUT" ] || skip "no layout file $NUMORA_LAYOUT (the Linux build writes it)"
[ -f "$folder/numora.exe" ] || skip "no numora.exe in $folder"
[ -f "$folder/NumoraHelpMov.avi" ] || fail "the program folder has no NumoraHelpMov.avi"

e2e_work e2e-video

x11_session || skip "Xvfb did not start"
export NUMORA_DRIVER_TITLES=1
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
bash "$root/packaging/windows/wine-prefix.sh" "$WINEPREFIX" "PATH=$wine_path" || fail "no Wine prefix"
box_title="^$(x11 box-title | sed 's/\./\\./g')\$"

# Starts the program from FOLDER, then Help and the film picture.
open_video() {
  (cd "$1" && exec wine numora.exe) > "$work/numora.log" 2>&1 &
  pids+=($!)
  problem=$(open_help_video) || fail "$problem"
}
# Ends the program's processes in the prefix and waits until they are gone.
end_program() {
  wineserver -k 2>/dev/null
  timeout 30 wineserver --wait 2>/dev/null
}
# Value of an ImageMagick fx expression over a part WxH+X+Y of a screenshot.
measure() { convert "$1" -crop "$2" +repage -format "%[fx:$3]" info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# 1. The video plays in picVideo.
open_video "$folder"
video=$(form frm649Video) || fail "the film picture did not open the video window"
read -r px py pw ph < <(x11 rect frm649Video picVideo) || fail "picVideo has no place"
picture="${pw}x${ph}+${px}+${py}"
sleep 4
import -window root "$work/first.png"
sleep 2
import -window root "$work/second.png"
if [ -n "${NUMORA_SHOTS:-}" ]; then
  mkdir -p "$NUMORA_SHOTS"
  cp "$work/first.png" "$NUMORA_SHOTS/windows-video-first.png"
  cp "$work/second.png" "$NUMORA_SHOTS/windows-video-second.png"
fi
xdotool search --onlyvisible --name "$box_title" > /dev/null 2>&1 && fail "the video player reported a failure"
for shot in first second; do
  mean=$(measure "$work/$shot.png" "$picture" mean)
  above "$mean" 0.05 || fail "picVideo is black in the $shot screenshot (mean $mean)"
  # What is not black in the picture reaches its four sides: the frames fill it.
  size=$(convert "$work/$shot.png" -crop "$picture" +repage -bordercolor black -border 1 \
         -fuzz 3% -trim -format '%w %h' info:)
  read -r cw ch <<<"$size"
  [ "$cw" -ge $((pw - 2)) ] && [ "$ch" -ge $((ph - 2)) ] \
    || fail "the frames cover $cw x $ch of picVideo's $pw x $ph in the $shot screenshot"
done
convert "$work/first.png" -crop "$picture" +repage "$work/first-picture.png"
convert "$work/second.png" -crop "$picture" +repage "$work/second-picture.png"
changed=$(compare -metric AE "$work/first-picture.png" "$work/second-picture.png" null: 2>&1)
[ "${changed%%.*}" -gt 500 ] 2>/dev/null || fail "picVideo did not change in two seconds ($changed pixels)"
# Nothing is drawn outside the picture: the window's margin around it stays one plain colour.
for strip in "4x${ph}+$((px - 6))+${py}" "4x${ph}+$((px + pw + 2))+${py}" \
             "${pw}x4+${px}+$((py - 6))" "${pw}x4+${px}+$((py + ph + 2))"; do
  for shot in first second; do
    spread=$(measure "$work/$shot.png" "$strip" standard_deviation)
    above "$spread" 0.001 && fail "the window around picVideo changed ($strip, $shot screenshot)"
  done
done
echo "picVideo ${pw}x${ph} at ${px},${py}: mean $(measure "$work/first.png" "$picture" mean) then" \
  "$(measure "$work/second.png" "$picture" mean), $changed pixels changed"
xdotool windowactivate --sync "$video" key alt+F4
x11 gone frm649Video || fail "the video window did not close"
end_program

# 2. Without the video file: the failure box as the window loads; then the window shows, empty,
# and closes normally.
mkdir "$work/nofile"
cp "$folder"/*.exe "$folder"/*.dll "$folder"/*.rtf "$work/nofile/"
open_video "$work/nofile"
box=$(window "$box_title") || fail "no failure box without the video file"
import -window root "$work/missing.png"
[ -n "${NUMORA_SHOTS:-}" ] && cp "$work/missing.png" "$NUMORA_SHOTS/windows-video-missing.png"
xdotool windowactivate --sync "$box" key Return
video=$(form frm649Video) || fail "the video window did not show after the box"
sleep 1
xdotool search --onlyvisible --name "$box_title" > /dev/null 2>&1 && fail "a second failure box showed"
read -r px py pw ph < <(x11 rect frm649Video picVideo) || fail "picVideo has no place"
import -window root "$work/empty.png"
mean=$(measure "$work/empty.png" "${pw}x${ph}+${px}+${py}" mean)
above "$mean" 0.01 && fail "picVideo is not empty without the video (mean $mean)"
xdotool windowactivate --sync "$video" key alt+F4
x11 gone frm649Video || fail "the video window did not close after the failure"
form frm649sw_1 > /dev/null || fail "the main window is gone"
end_program
echo "1 passed, 0 failed"
