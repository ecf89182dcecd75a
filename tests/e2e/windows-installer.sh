#!/usr/bin/env bash
# The Windows program as its users get it, under Wine on a virtual X display: the installer run
# silently; the installed program started from its folder and used by clicks: a 6/49 pick
# printed through a private CUPS scheduler (Wine's printers are CUPS's), About's System Info
# with a stand-in registered where Windows registers its System Information, the custom
# lottery's Close with a stand-in uninstaller of an earlier version where those were
# installed; then the silent uninstall, after which nothing of Numora remains.
#   windows-installer.sh INSTALLER STANDIN LAYOUT
# Exit 77 = skipped, with the reason.
set -u
installer=$(readlink -f "$1")
standin=$(readlink -f "$2")
export NUMORA_LAYOUT
NUMORA_LAYOUT=$(readlink -f "$3")
source "$(dirname "$(readlink -f "$0")")/harness.sh"

need wine wineserver winepath Xvfb openbox xdotool pdftotext ps2pdf import
[ -f "$NUMORA_LAYOUT" ] || skip "no layout file $NUMORA_LAYOUT (the Windows build writes it)"
problem=$(private_cups_usable) || skip "$problem"

e2e_work e2e-windows
dump_more() {
  echo "--- stand-ins"; cat "$work/standin.log" 2>/dev/null
  if compgen -G "$work/cups/out/job-*" > /dev/null; then
    cp "$(compgen -G "$work/cups/out/job-*" | head -n1)" "$work/../numora-e2e-windows-page"
    echo "--- the printed job: /tmp/numora-e2e-windows-page"
  fi
}

# Wine reads the printers of the scheduler it finds when the prefix is made.
mkdir -p "$work/cups/out"
private_cups "$work" "$work/cups/out" > "$work/cups-problem" || skip "$(cat "$work/cups-problem")"

x11_session || skip "Xvfb did not start"
# Windows under Wine carry no window roles: the driver knows them by their titles.
export NUMORA_DRIVER_TITLES=1

export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
bash "$root/packaging/windows/wine-prefix.sh" "$WINEPREFIX" || fail "no Wine prefix"
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Numora"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Numora'
export NUMORA_STANDIN_LOG
NUMORA_STANDIN_LOG=$(winepath -w "$work/standin.log" 2>/dev/null)

# The program, started from its folder as the Start menu shortcut starts it.
start_program() {
  (cd "$folder" && exec wine numora.exe) > "$work/numora.log" 2>&1 &
  app=$!
  pids+=($app)
}
ended() { # waits up to 20 s for the program to end; fails unless it ended with 0
  for _ in $(seq 200); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the program did not end after $1"
  wait "$app"; local status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status after $1"
}
# The windows and boxes keep their size: Windows' sizing border, which Wine hands to the window
# manager as a resizable window, would let a user drag one larger around its fixed contents.
keeps_size() { # keeps_size X-WINDOW WHAT
  local size
  size=$(client_rect "$1" | cut -d' ' -f3-)
  xdotool windowsize "$1" 500 500
  sleep 0.5
  [ "$(client_rect "$1" | cut -d' ' -f3-)" = "$size" ] \
    || fail "$2 of $size was resized to $(client_rect "$1" | cut -d' ' -f3-)"
}
box() { # waits for the program's message box, answers it with Enter
  local id
  id=$(window "^$(x11 box-title)\$") || fail "no message box after $1"
  xdotool windowactivate --sync "$id" key Return
}

# 1. Install, silently, as an administrator's deployment does.
timeout 180 wine "$installer" /S || fail "the installer failed"
for _ in $(seq 100); do [ -f "$folder/numora.exe" ] && break; sleep 0.1; done
for file in numora.exe numora-print.dll numora-video.dll Qt6Core.dll platforms/qwindows.dll \
            "Numora User Guide.rtf" NumoraUela.rtf NumoraHelpMov.avi Uninstall.exe; do
  [ -f "$folder/$file" ] || fail "the installation has no $file"
done
shortcut=$(find "$drive_c" -path '*Start Menu/Programs/Numora/Numora.lnk' | head -n1)
[ -n "$shortcut" ] || fail "the Start menu has no shortcut Numora"
entry=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r')
for expected in 'DisplayName +REG_SZ +Numora$' 'DisplayVersion +REG_SZ +1\.6\.0$' \
                'Publisher +REG_SZ +Corvane Software$' 'DisplayIcon +REG_SZ +C:\\Program Files\\Numora\\numora\.exe$' \
                'UninstallString +REG_SZ +"C:\\Program Files\\Numora\\Uninstall\.exe"$' \
                'EstimatedSize +REG_DWORD +0x[0-9a-f]+$'; do
  grep -qE "^ +$expected" <<<"$entry" || fail "Apps & features lacks $expected: $entry"
done
# Installed again over itself, as a newer version is installed over an earlier one: the same
# folder and one entry.
timeout 180 wine "$installer" /S || fail "the installer failed over an earlier installation"
[ -f "$folder/numora.exe" ] || fail "the second installation has no numora.exe"
entries=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null \
  | tr -d '\r' | grep -ci 'numora')
[ "$entries" = 1 ] || fail "Apps & features lists Numora $entries times after a second installation"
echo "installed: $(du -sh "$folder" | cut -f1) in C:\\Program Files\\Numora"

# 2. A 6/49 pick printed on the default printer, then the program ends.
start_program
problem=$(pick649) || fail "$problem"
press frmSelectPrn prnSel || fail "Print cannot be pressed"
ask=$(window '^Print$') || fail "Print did not ask 'Is the printer on?'"
xdotool windowactivate --sync "$ask" key Return
ended "printing"
for _ in $(seq 100); do compgen -G "$work/cups/out/job-*" > /dev/null && break; sleep 0.1; done
job=$(compgen -G "$work/cups/out/job-*" | head -n1)
[ -n "$job" ] || fail "no page reached the printer"
# Wine's printer driver writes PostScript.
if [ "$(head -c 4 "$job")" = "%!PS" ]; then
  ps2pdf "$job" "$work/page.pdf" || fail "the printed PostScript cannot be read"
else
  cp "$job" "$work/page.pdf"
fi
text=$(pdftotext -layout "$work/page.pdf" - 2>/dev/null) || fail "the page is not readable"
grep -qE 'NUMORA +5 SELECTIONS:' <<<"$text" || fail "the page has no header: $text"
lines=$(grep -cE '^ *[0-9]+( +[0-9]+){5} *$' <<<"$text")
[ "$lines" = 5 ] || fail "the page holds $lines selection lines, not 5: $text"
echo "printed page:"; echo "$text"

# 3. The main window keeps its size; About, System Info: the program the registry names is
# started.
mkdir -p "$drive_c/Tools"
cp "$standin" "$drive_c/Tools/msinfo-standin.exe"
wine reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /t REG_SZ \
  /d 'C:\Tools\msinfo-standin.exe' /f > /dev/null 2>&1 || fail "could not register System Info"
start_program
skip_splash
main=$(form frm649sw_1) || fail "the main window did not show"
keeps_size "$main" "the main window"
press frm649sw_1 cmdAbout || fail "About cannot be pressed"
press frmNumora_About cmdSysInfo || fail "System Info cannot be pressed"
for _ in $(seq 100); do grep -qi 'msinfo-standin' "$work/standin.log" 2>/dev/null && break; sleep 0.1; done
grep -qi '^C:\\Tools\\msinfo-standin\.exe' "$work/standin.log" 2>/dev/null \
  || fail "System Info did not start the registered program"
press frmNumora_About cmdOK || fail "OK cannot be pressed"
main=$(form frm649sw_1) || fail "the main window is gone"
xdotool windowactivate --sync "$main" key alt+F4
ended "its main window was closed"

# 4. The custom lottery's Close with an earlier version's uninstaller in place: it is started,
# the box asks for a restart, and the program ends. A message box keeps its size.
earlier="$drive_c/Program Files/Corvane Numora 1.2"
mkdir -p "$earlier"
cp "$standin" "$earlier/Uninstal.exe"
start_program
skip_splash
press frm649sw_1 btnCst || fail "the custom lottery cannot be chosen"
press frmLottSet cmdNext || fail "the custom settings' Next cannot be pressed"
press frmC_buttons btnS3 btnS9 btnS17 btnS21 btnS30 btnS44 || fail "the numbers cannot be pressed"
done_box=$(window '^Entry of Draws done$') || fail "no 'Entry of Draws done' after six numbers"
keeps_size "$done_box" "the box 'Entry of Draws done'"
xdotool windowactivate --sync "$done_box" key Return
sleep 0.5
press frmC_buttons btnNextCst || fail "Next cannot be pressed"
press frmSelectPrnCst cmdClose || fail "Close cannot be pressed"
box "Close"
ended "Close"
grep -qi '^C:\\Program Files\\Corvane Numora 1\.2\\Uninstal\.exe' "$work/standin.log" \
  || fail "Close did not start the earlier version's uninstaller"

# 5. Uninstall, silently: the folder, the shortcut and the Apps & features entry are gone.
timeout 120 wine "$folder/Uninstall.exe" /S || fail "the uninstaller failed"
# The uninstaller goes on from a copy of itself in the temporary folder.
for _ in $(seq 300); do [ -e "$folder" ] || break; sleep 0.1; done
WINEPREFIX=$WINEPREFIX timeout 60 wineserver --wait
[ -e "$folder" ] && fail "the uninstaller left $(find "$folder" | head -5)"
[ -e "$shortcut" ] && fail "the uninstaller left the shortcut"
wine reg query "$uninstall_key" > /dev/null 2>&1 && fail "the uninstaller left the Apps & features entry"
echo "1 passed, 0 failed"
