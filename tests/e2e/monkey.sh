#!/usr/bin/env bash
# A seeded random user of the real program (monkey.py) under Xvfb with openbox, a private print
# scheduler whose default queue writes each job to a file, and no network.
#   monkey.sh PROGRAM OUT [--seconds N] [--seed S] [--replay LOG]
# The action log, the program's output and the printed jobs stay in OUT. Exit 77 = skipped.
# The Windows program (PROGRAM numora.exe, its build's program folder) runs under Wine in a
# prefix made here, with the folders of $NUMORA_WINDOWS_RUNTIME (Qt's libraries and the
# compiler's run-time, separated by colons) on its PATH.
set -u
program=$(readlink -f "$1")
out=$(mkdir -p "$2" && readlink -f "$2")
shift 2
source "$(dirname "$(readlink -f "$0")")/harness.sh"

need Xvfb openbox xdotool import
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || skip "python3-xlib is not installed"
problem=$(private_cups_usable) || skip "$problem"

e2e_work monkey

rm -rf "$out/jobs"; mkdir -p "$out/jobs"
private_cups "$work" "$out/jobs" > "$work/cups-problem" || skip "$(cat "$work/cups-problem")"
x11_session 1280x1024 || skip "Xvfb did not start"

# The maker's web site and the system information program are not opened: the calls are noted.
mkdir -p "$work/bin"
for tool in xdg-open hardinfo2 hardinfo kinfocenter gnome-system-monitor lshw-gtk; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/opened"\n' "$tool" "$out" > "$work/bin/$tool"
  chmod 755 "$work/bin/$tool"
done
export PATH=$work/bin:$PATH

# Under Wine: a fresh prefix (Windows' fonts stood in for as in the tests' prefixes) whose
# printers are the private scheduler's, and no crash dialog, so that a crash ends the program
# with Wine's report in its output.
if [[ $program == *.exe ]]; then
  need wine wineserver
  export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  winepath=
  IFS=: read -ra runtime <<<"${NUMORA_WINDOWS_RUNTIME:-}"
  for dir in "${runtime[@]}"; do winepath+="Z:${dir//\//\\};"; done
  export WINEPATH=$winepath
  bash "$root/packaging/windows/wine-prefix.sh" "$WINEPREFIX" || skip "no Wine prefix"
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f > /dev/null 2>&1
fi

# The real media player leaks in GStreamer's plugins; leaks are not checked (as in the tests
# that run the real player). Any other report ends the program at once.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
/usr/bin/python3 "$here/monkey.py" "$program" --out "$out" "$@"
