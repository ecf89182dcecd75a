#!/usr/bin/env bash
# The real program on Wayland: a headless weston (pixman, no GL) with its own runtime folder and
# socket, its own session bus with the accessibility bus on it, and wayland.py driving the
# program over that bus (no pointer or keyboard tool works on Wayland). Exit 77 = skipped.
set -u
program=$(readlink -f "$1")
source "$(dirname "$(readlink -f "$0")")/harness.sh"
python=/usr/bin/python3
need weston weston-screenshooter dbus-run-session compare "$python"
[ -e /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
[ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -1)" ] \
  || skip "qt6-wayland is not installed"

e2e_work wayland
mkdir -p "$work/shots"
export WAYLAND_DISPLAY=wayland-$(basename "$work" | tr -dc 'A-Za-z0-9')
unset DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

weston --backend=headless-backend.so --use-pixman --debug --socket="$WAYLAND_DISPLAY" \
  --width=1280 --height=1024 --idle-time=0 > "$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || skip "weston did not start: $(tail -1 "$work/weston.log")"

export NUMORA_LOG=$work/numora.log NUMORA_SHOTS=$work/shots
dbus-run-session -- "$python" "$here/wayland.py" "$program" 2> "$work/bus.log"
status=$?
if [ "$status" != 0 ] && [ "$status" != 77 ]; then
  echo "--- program output (last lines)"; grep -v '^\[' "$work/numora.log" | tail -20
  echo "--- weston output"; tail -5 "$work/weston.log"
fi
exit "$status"
