#!/usr/bin/env bash
# The real program under Xvfb: Help, then the film picture opens the help video window, whose
# player lives in a module loaded on first use. Checks that the window opens and that the
# player reports no failure. Exit 77 = skipped, with the reason.
set -u
program=$(readlink -f "$1")
source "$(dirname "$(readlink -f "$0")")/harness.sh"
need Xvfb openbox xdotool

e2e_work video
x11_program "$program"
x11_session || skip "Xvfb did not start"

QT_QPA_PLATFORM=xcb "$program" > "$work/numora.log" 2>&1 &
pids+=($!)
problem=$(open_help_video) || fail "$problem"
form frm649Video > /dev/null || fail "the film picture did not open the video window"
sleep 2
if xdotool search --onlyvisible --name "^$(x11 box-title | sed 's/\./\\./g')\$" > /dev/null 2>&1; then
  fail "the video player reported a failure"
fi
echo "1 passed, 0 failed"
