#!/usr/bin/python3
"""Drives the real program on an X display by the names of its windows and controls.

Every window of the program carries its name as WM_WINDOW_ROLE; its controls' places come from
the layout file the build writes (layout.py). Needs python3-xlib and xdotool. The Windows
program under Wine has no window roles: with NUMORA_DRIVER_TITLES=1 a window is known by its
title and client size in the layout instead, or, where the title says what was chosen (the
custom lottery's balls) or is Wine's stand-in for none (the splash), by its size alone when no
other window has that size (Layout.named).

    drive = X11Driver(Layout.for_program(program))
    drive.click("frm649sw_1", "cmd649")
    entry = drive.window("Frm649sw_buttons")      # the X window id, waiting for it to show

From a shell (the bash scripts, through x11-driver.sh; PYTHONPATH=tools):

    python3 -m driver.x11 [--layout FILE] click WINDOW CONTROL [CONTROL...]
    python3 -m driver.x11 [--layout FILE] window WINDOW    # prints the X window id
    python3 -m driver.x11 [--layout FILE] gone WINDOW      # waits until it is closed
    python3 -m driver.x11 [--layout FILE] place WINDOW CONTROL...  # root x y of each centre
    python3 -m driver.x11 [--layout FILE] rect WINDOW CONTROL      # root x y width height
    python3 -m driver.x11 [--layout FILE] title WINDOW | version | box-title

A window that does not show, a control the layout does not have, or one a user could not reach
ends the call with status 1 and the name.
"""

import argparse
import os
import subprocess
import sys
import time

from Xlib import X, Xatom, display as Xdisplay, error as Xerror
from Xlib.xobject.drawable import Window

from driver.layout import Layout, LayoutError


class DriverError(LayoutError):
    pass


def unmanaged(root: Window) -> list[Window]:
    """The shown windows that Wine puts on the screen past the window manager (override-redirect:
    a window without a frame, the splash), bottom first."""
    found = []
    for win in root.query_tree().children:
        try:
            attributes = win.get_attributes()
        except Xerror.XError:
            continue
        if attributes.override_redirect and attributes.map_state == X.IsViewable:
            found.append(win)
    return found


class X11Driver:
    def __init__(self, layout: Layout, display: str | None = None):
        self.layout = layout
        self.display = Xdisplay.Display(display)
        self.root = self.display.screen().root
        self.role = self.display.intern_atom("WM_WINDOW_ROLE")
        self.stacking = self.display.intern_atom("_NET_CLIENT_LIST_STACKING")
        self.placed = set()  # X windows seen settled where the window manager put them
        self.by_title = os.environ.get("NUMORA_DRIVER_TITLES") == "1"
        self.net_name = self.display.intern_atom("_NET_WM_NAME")
        self.utf8 = self.display.intern_atom("UTF8_STRING")

    def _role_of(self, win):
        try:
            prop = win.get_full_property(self.role, X.AnyPropertyType)
        except Xerror.XError:
            return None
        return prop.value.decode("latin-1") if prop and isinstance(prop.value, bytes) else None

    def _title_of(self, win):
        try:
            prop = win.get_full_property(self.net_name, self.utf8)
            if prop is not None:
                return prop.value.decode("utf-8", "replace")
            name = win.get_wm_name()
        except Xerror.XError:
            return None
        return name.decode("latin-1") if isinstance(name, bytes) else name

    def _is(self, win, name):
        if not self.by_title:
            return self._role_of(win) == name
        try:
            geometry = win.get_geometry()
        except Xerror.XError:
            return False
        return self.layout.named(self._title_of(win), geometry.width, geometry.height) == name

    def windows(self, name: str) -> list[int]:
        """The shown X windows of the program's window `name`, in stacking order (top last): of
        the window manager's clients, or of the root's children where no window manager runs."""
        self.layout.window(name)
        listed = self.root.get_full_property(self.stacking, Xatom.WINDOW)
        if listed is not None:
            candidates = [self.display.create_resource_object("window", wid) for wid in listed.value]
            if self.by_title:
                candidates = unmanaged(self.root) + candidates
        else:
            candidates = self.root.query_tree().children
        found = []
        for win in candidates:
            if not self._is(win, name):
                continue
            try:
                if win.get_attributes().map_state == X.IsViewable:
                    found.append(win.id)
            except Xerror.XError:
                pass
        return found

    def window(self, name: str, timeout: float = 10.0) -> int:
        """The top X window of `name` once it shows and the window manager has placed it (its
        place unchanged over a tenth of a second)."""
        deadline = time.monotonic() + timeout
        while True:
            found = self.windows(name)
            if found:
                break
            if time.monotonic() > deadline:
                raise DriverError(f"window {name} did not show within {timeout:g} s")
            time.sleep(0.1)
        wid = found[-1]
        if wid in self.placed:
            return wid
        at = self.origin(wid)
        for _ in range(30):
            time.sleep(0.1)
            now = self.origin(wid)
            if now == at:
                break
            at = now
        self.placed.add(wid)
        return wid

    def gone(self, name: str, timeout: float = 10.0) -> None:
        """Waits until no window of `name` shows."""
        deadline = time.monotonic() + timeout
        while self.windows(name):
            if time.monotonic() > deadline:
                raise DriverError(f"window {name} is still open after {timeout:g} s")
            time.sleep(0.05)

    def origin(self, wid: int) -> tuple[int, int]:
        """The root position of the window's client area."""
        try:
            at = self.root.translate_coords(self.display.create_resource_object("window", wid), 0, 0)
        except Xerror.XError:
            raise DriverError(f"X window {wid} is gone") from None
        return at.x, at.y

    def place(self, window: str, control: str, timeout: float = 10.0,
              wid: int | None = None) -> tuple[int, int]:
        """The root position of a control's centre, checked to be one a user can reach; in the
        X window `wid` of that window when it is known."""
        target = self.layout.usable(window, control)
        ox, oy = self.origin(wid or self.window(window, timeout))
        cx, cy = target.centre
        return ox + cx, oy + cy

    def click(self, window: str, control: str, button: int = 1, timeout: float = 10.0,
              wid: int | None = None) -> tuple[int, int]:
        x, y = self.place(window, control, timeout, wid)
        # xdotool's --sync waits for the pointer to move, which it does not when it is there.
        pointer = self.root.query_pointer()
        move = [] if (pointer.root_x, pointer.root_y) == (x, y) else ["mousemove", "--sync", str(x), str(y)]
        subprocess.run(["xdotool", *move, "click", str(button)], check=True)
        return x, y


def arguments() -> argparse.ArgumentParser:
    parser = argparse.ArgumentParser(
        prog="python3 -m driver.x11", description="Drives the real program on an X display by the "
        "names of its windows and controls.")
    parser.add_argument("--layout", metavar="FILE",
                        help="the layout file (default $NUMORA_LAYOUT, else build/ of this checkout)")
    commands = parser.add_subparsers(dest="command", required=True)
    click = commands.add_parser("click", help="click each control of the window in turn")
    click.add_argument("window")
    click.add_argument("controls", nargs="+", metavar="control")
    for name, what in (("window", "print the X window id once the window shows"),
                       ("gone", "wait until the window is closed"),
                       ("title", "print the window's title")):
        commands.add_parser(name, help=what).add_argument("window")
    place = commands.add_parser("place", help="print the root x y of each control's centre")
    place.add_argument("window")
    place.add_argument("controls", nargs="+", metavar="control")
    rect = commands.add_parser("rect", help="print the control's root x y width height")
    rect.add_argument("window")
    rect.add_argument("control")
    commands.add_parser("version", help="print the program's version")
    commands.add_parser("box-title", help="print the message boxes' title")
    return parser


def main(argv: list[str]) -> int:
    args = arguments().parse_args(argv)
    try:
        layout = Layout.load(args.layout)
        if args.command == "title":
            print(layout.window(args.window).title)
        elif args.command == "version":
            print(layout.version)
        elif args.command == "box-title":
            print(layout.box_title)
        else:
            drive = X11Driver(layout)
            if args.command == "click":
                for control in args.controls:
                    drive.click(args.window, control)
                    time.sleep(0.3)
            elif args.command == "window":
                print(drive.window(args.window))
            elif args.command == "gone":
                drive.gone(args.window)
            elif args.command == "place":
                for control in args.controls:
                    print(*drive.place(args.window, control))
            elif args.command == "rect":
                control = layout.control(args.window, args.control)
                ox, oy = drive.origin(drive.window(args.window))
                print(ox + control.x, oy + control.y, control.width, control.height)
    except LayoutError as e:
        print(f"x11 driver: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
