"""Where the program's windows put their controls, as the build wrote it from the program itself.

The build runs build/tools/numora-layout, which makes every registered window in its first state
and writes build/layout/numora-layout.json: each window by its name (its objectName) with its
title and client size, each named control with its place in the window's client pixels, and the
program's version and message-box title. Scripts that drive the real program find windows and
controls here by name and keep no places or version of their own:

    layout = Layout.load()                          # or Layout.load(path), or for_program(exe)
    show = layout.control("frmSelectPrn", "disSel")  # LayoutError naming both if it is not there
    x, y = show.centre                               # client pixels of frmSelectPrn

A control a script acts on must be shown, its centre inside its window and not under another
control there (as the program itself found, `reached`); otherwise the script stops with the control's name (`usable`), rather than click where
nothing is. Plain Python 3, no third-party module.
"""

import json
import os
from dataclasses import dataclass, field

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.dirname(os.path.dirname(HERE))
FILE_IN_BUILD = os.path.join("layout", "numora-layout.json")


class LayoutError(Exception):
    pass


@dataclass(frozen=True)
class Rect:
    """A rectangle in pixels: a control in its window's client area, a window on the screen."""
    x: int
    y: int
    width: int
    height: int

    @property
    def centre(self) -> tuple[int, int]:
        return (self.x + self.width // 2, self.y + self.height // 2)

    def contains_point(self, px: int, py: int) -> bool:
        return self.x <= px < self.x + self.width and self.y <= py < self.y + self.height

    def intersection_area(self, other: "Rect") -> int:
        w = min(self.x + self.width, other.x + other.width) - max(self.x, other.x)
        h = min(self.y + self.height, other.y + other.height) - max(self.y, other.y)
        return max(w, 0) * max(h, 0)

    def __str__(self) -> str:
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


@dataclass(frozen=True)
class Control(Rect):
    name: str = ""
    window: str = ""
    kind: str = ""
    caption: str = ""
    shown: bool = True
    reached: bool = True     # a click at its centre reaches it
    covered_by: str = ""     # else the control that lies above it there


@dataclass
class Window:
    name: str
    title: str
    width: int
    height: int
    controls: dict[str, Control] = field(default_factory=dict)

    def control(self, name: str) -> Control:
        try:
            return self.controls[name]
        except KeyError:
            raise LayoutError(f"window {self.name} has no control {name}") from None

    def usable(self, name: str) -> Control:
        """The control, if a user can reach it: shown, inside the window and not under another."""
        control = self.control(name)
        if not control.shown:
            raise LayoutError(f"control {name} of window {self.name} is not shown")
        cx, cy = control.centre
        if not (0 <= cx < self.width and 0 <= cy < self.height):
            raise LayoutError(f"control {name} of window {self.name} lies outside the window "
                              f"({control.x},{control.y} {control.width}x{control.height} in "
                              f"{self.width}x{self.height})")
        if not control.reached:
            why = (f"is covered by {control.covered_by}" if control.covered_by
                   else "does not take a click at its centre")
            raise LayoutError(f"control {name} of window {self.name} {why}")
        return control


class Layout:
    def __init__(self, data: dict, path: str = ""):
        self.path = path
        self.version = data["version"]
        self.box_title = data["boxTitle"]
        self.windows = {}
        for name, w in data["windows"].items():
            window = Window(name, w["title"], w["width"], w["height"])
            for cname, c in w["controls"].items():
                window.controls[cname] = Control(
                    c["x"], c["y"], c["width"], c["height"], name=cname, window=name,
                    kind=c.get("class", ""), caption=c.get("caption", ""), shown=c.get("shown", True),
                    reached=c.get("reached", True), covered_by=c.get("coveredBy", ""))
            self.windows[name] = window

    @classmethod
    def load(cls, path: str | None = None) -> "Layout":
        """The layout file: `path`, else $NUMORA_LAYOUT, else the one in build/ of this checkout."""
        path = path or os.environ.get("NUMORA_LAYOUT") or os.path.join(SOURCE_DIR, "build", FILE_IN_BUILD)
        try:
            with open(path, encoding="utf-8") as f:
                return cls(json.load(f), path)
        except OSError as e:
            raise LayoutError(f"no layout file at {path} ({e.strerror}): build the program first") from None

    @classmethod
    def for_program(cls, program: str) -> "Layout":
        """The layout the build of `program` (build/app/numora) wrote, unless $NUMORA_LAYOUT says."""
        build = os.path.dirname(os.path.dirname(os.path.abspath(program)))
        return cls.load(os.environ.get("NUMORA_LAYOUT") or os.path.join(build, FILE_IN_BUILD))

    def window(self, name: str) -> Window:
        try:
            return self.windows[name]
        except KeyError:
            raise LayoutError(f"the program has no window {name}") from None

    def named(self, title: str | None, width: int, height: int) -> str | None:
        """The name of the program's window of this title and client size; else of the one window
        of this size (where the title says what was chosen, or is Wine's stand-in for an empty
        one); else of the one window of this title (a window grown for its contents); None when
        none of these tells. Wine's windows carry no window roles: the drivers know them this
        way."""
        size = (width, height)
        for rule in (lambda w: w.title == title and (w.width, w.height) == size,
                     lambda w: (w.width, w.height) == size,
                     lambda w: w.title == title):
            found = [name for name, w in self.windows.items() if rule(w)]
            if len(found) == 1:
                return found[0]
        return None

    def control(self, window: str, control: str) -> Control:
        return self.window(window).control(control)

    def usable(self, window: str, control: str) -> Control:
        return self.window(window).usable(control)

    @property
    def main_title(self) -> str:
        return self.window("frm649sw_1").title
