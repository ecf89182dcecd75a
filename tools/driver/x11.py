#!/usr/bin/python3
"""Drives the real program on an X display by the names of its windows and controls.

Every window of the program carries its name as WM_WINDOW_ROLE; its controls' places come from
the layout file the build writes (layout.py). Needs python3-xlib and xdotool.

    drive = X11Driver(Layout.for_program(program))
    drive.click("frm649sw_1", "cmd649")
    entry = drive.window("Frm649sw_buttons")      # the X window id, waiting for it to show

From a shell (the bash scripts):

    /usr/bin/python3 tools/driver/x11.py [--layout FILE] click WINDOW CONTROL [BUTTON]
    /usr/bin/python3 tools/driver/x11.py [--layout FILE] window WINDOW    # prints the X window id
    /usr/bin/python3 tools/driver/x11.py [--layout FILE] place WINDOW CONTROL   # root x y of its centre
    /usr/bin/python3 tools/driver/x11.py [--layout FILE] title WINDOW | version | box-title

A window that does not show, a control the layout does not have, or one a user could not reach
ends the call with status 1 and the name.
"""

import os
import subprocess
import sys
import time

from Xlib import X, display as Xdisplay, error as Xerror

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layout import Layout, LayoutError  # noqa: E402


class DriverError(LayoutError):
    pass


class X11Driver:
    def __init__(self, layout, display=None):
        self.layout = layout
        self.display = Xdisplay.Display(display)
        self.root = self.display.screen().root
        self.role = self.display.intern_atom("WM_WINDOW_ROLE")

    def _role_of(self, win):
        try:
            prop = win.get_full_property(self.role, X.AnyPropertyType)
        except Xerror.XError:
            return None
        return prop.value.decode("latin-1") if prop and isinstance(prop.value, bytes) else None

    def windows(self, name):
        """The shown X windows of the program's window `name`, in stacking order (top last)."""
        self.layout.window(name)
        found = []

        def walk(win):
            try:
                children = win.query_tree().children
            except Xerror.XError:
                return
            for child in children:
                if self._role_of(child) == name:
                    try:
                        if child.get_attributes().map_state == X.IsViewable:
                            found.append(child.id)
                    except Xerror.XError:
                        pass
                else:
                    walk(child)

        walk(self.root)
        return found

    def window(self, name, timeout=10.0):
        deadline = time.monotonic() + timeout
        while True:
            found = self.windows(name)
            if found:
                return found[-1]
            if time.monotonic() > deadline:
                raise DriverError(f"window {name} did not show within {timeout:g} s")
            time.sleep(0.1)

    def origin(self, wid):
        """The root position of the window's client area."""
        try:
            at = self.root.translate_coords(self.display.create_resource_object("window", wid), 0, 0)
        except Xerror.XError:
            raise DriverError(f"X window {wid} is gone") from None
        return at.x, at.y

    def place(self, window, control, timeout=10.0):
        """The root position of a control's centre, checked to be one a user can reach."""
        target = self.layout.usable(window, control)
        ox, oy = self.origin(self.window(window, timeout))
        cx, cy = target.centre
        return ox + cx, oy + cy

    def click(self, window, control, button=1, timeout=10.0):
        x, y = self.place(window, control, timeout)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button)],
                       check=True)
        return x, y


def main(argv):
    args = list(argv)
    path = None
    if args[:1] == ["--layout"]:
        path, args = args[1], args[2:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        layout = Layout.load(path)
        drive = X11Driver(layout)
        command, rest = args[0], args[1:]
        if command == "click" and len(rest) in (2, 3):
            drive.click(rest[0], rest[1], int(rest[2]) if len(rest) == 3 else 1)
        elif command == "window" and len(rest) == 1:
            print(drive.window(rest[0]))
        elif command == "place" and len(rest) == 2:
            print(*drive.place(*rest))
        elif command == "title" and len(rest) == 1:
            print(layout.window(rest[0]).title)
        elif command == "version" and not rest:
            print(layout.version)
        elif command == "box-title" and not rest:
            print(layout.box_title)
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except LayoutError as e:
        print(f"x11 driver: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
