# What every end-to-end script starts with. Sourced first thing:
#   source "$(dirname "$(readlink -f "$0")")/harness.sh"
# It sets `here` (this folder) and `root` (the checkout) and gives:
#   skip REASON / fail PROBLEM    exit 77 with the reason / exit 1 after `dump`
#   need TOOL...                  skips unless every tool is on the PATH
#   e2e_work NAME                 x11_work NAME (a work folder in $work, the `pids` array, both
#                                 cleared away on exit) with a home of the run's own
#   dump                          on a failure: the program's output ($work/numora.log), what
#                                 the script adds in `dump_more`, the shown windows and a
#                                 screenshot, /tmp/numora-NAME-failure.png
# and the functions of private-home.sh, private-cups.sh and the X11 driver (tools/driver/x11-driver.sh).
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
root=$(dirname "$(dirname "$here")")
source "$here/private-home.sh"
source "$here/private-cups.sh"
source "$root/tools/driver/x11-driver.sh"

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; dump; exit 1; }
need() {
  local tool
  for tool in "$@"; do command -v "$tool" >/dev/null || skip "$tool is not installed"; done
}

e2e_work() {
  x11_work "$1"
  failure_shot=/tmp/numora-$1-failure.png
  # The print scheduler's lp user reaches the folders it writes to through it.
  chmod 755 "$work"
  private_home "$work"
}

dump_more() { :; }
dump() {
  local w
  [ -n "${work:-}" ] || return 0
  echo "--- program output"; cat "$work/numora.log" 2>/dev/null
  dump_more
  [ -n "${DISPLAY:-}" ] || return 0
  echo "--- windows"
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do echo "$w $(xdotool getwindowname "$w")"; done
  import -window root "$failure_shot" 2>/dev/null && echo "--- screenshot: $failure_shot"
}
