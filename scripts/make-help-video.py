#!/usr/bin/python3
"""Records the help video: Numora in use on a virtual screen, chapter by chapter.

Each chapter opens with a title card; each step shows a caption drawn into the picture while
its actions are played on the real program. A frame shows a piece of the screen as large as
the help video window's picture area (337 x 369 pixels, one more each way: 338 x 370) around
the window in use, doubled pixel for pixel to 676 x 740: the player halves it to its picture
area, so the window's texts are as large as on screen. The frames are Microsoft Video 1, which
Windows' own player (the media control interface's AVI device, Video for Windows) decodes with
the codec every Windows has (msvidc32), as Wine does, and GStreamer with libav's decoder; it
codes 4 x 4 blocks, so the frame's sides are multiples of 4, and 16-bit colour.

    PYTHONPATH=tools scripts/make-help-video.py [OUT.avi]   default assets/video/NumoraHelpMov.avi
    PYTHONPATH=tools scripts/make-help-video.py --check     only look up the storyboard's controls

The program is $NUMORA_PROGRAM, default build/app/numora; where its controls are comes from
the layout file the build writes ($NUMORA_LAYOUT, default build/layout/numora-layout.json).
Beside the video it writes OUT.chapters: the video's length and checksum, then each chapter
and step with its start in seconds.

Authoring tools only, from the Debian packages xvfb, x11-utils, openbox, xdotool, ffmpeg,
imagemagick, fonts-dejavu-core, python3-xlib, dbus-x11 and qt6-gtk-platformtheme (the save
dialog as GTK desktops show it). The screen is recorded once without loss while the steps are
played; each step is then cut out, framed, captioned and encoded as Microsoft Video 1 on its
own, and the pieces are joined as they are. NUMORA_VIDEO_KEEP=1 keeps the work folder.
"""

import argparse
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

try:
    from driver.layout import Layout, LayoutError, Rect
    from driver.session import Session, SessionError, end_processes, plain_titles
    from driver.x11 import DriverError, X11Driver
except ModuleNotFoundError as missing:
    if missing.name != "driver":
        raise
    sys.exit("make-help-video: the driver package is not on the path: "
             "PYTHONPATH=tools scripts/make-help-video.py")

HERE = Path(__file__).resolve().parent.parent

FPS = 10
VIEW_W, VIEW_H = 338, 370  # the video window's picture area, 337 x 369, made even
BAND = 52  # caption band at the foot of the view
SCREEN_W, SCREEN_H = 1280, 1024
TITLE_BAR = 22
FONTS = Path("/usr/share/fonts/truetype/dejavu")
BOLD = FONTS / "DejaVuSansCondensed-Bold.ttf"
PLAIN = FONTS / "DejaVuSans.ttf"
SAVED_NAME = "tickets-for-friday.pdf"


def fail(message):
    print(f"make-help-video: {message}", file=sys.stderr)
    sys.exit(1)


# ---------------------------------------------------------------------------------------------
# The storyboard. A window is named by its objectName; Box("title") is a message box and
# Dialog("title") the desktop's file dialog. A view is (window,) for the whole window (its top
# part where it is taller than the picture) or (window, control[, control]) for the middle of
# one control or of two. Actions:
#   ("hover", window, control, seconds)        glide over a control and stay
#   ("press", window, control, seconds)        glide to a control, click it, wait
#   ("context", window, control, seconds)      right-click a control
#   ("key", keys, seconds) / ("type", text)    keys for the window that has the focus
#   ("buttons", box, seconds)                  glide over a box's buttons and stay
#   ("answer", box, seconds)                   the same, then answer the box with Enter
#   ("slide", window, slider, from, to)        drag a slider's thumb between two positions
#   ("await", window)                          wait until the window shows
#   ("wait", seconds)
#   ("move", window, x, y) / ("shut", window)  place a window's frame; close it (Alt+F4)
#   ("cut",)                                   leave out the time until the next recut or step
#   ("recut", view)                            go on with the step's caption, on a new view
#   ("saved", name)                            fail unless the documents folder holds the file
#   ("ended",)                                 wait until the program has ended


@dataclass(frozen=True)
class Box:
    title: str


@dataclass(frozen=True)
class Dialog:
    title: str


@dataclass
class Step:
    caption: tuple
    view: tuple
    actions: list


@dataclass
class Chapter:
    title: str
    steps: list
    card: float = 1.3  # seconds the title card shows
    before: list = field(default_factory=list)  # off the record, before the title card
    after: list = field(default_factory=list)  # off the record, after the last step


APP_BOX = Box(None)  # a box with no title of its own carries the application title
MAIN, ENTRY, ENTRY_S7, ENTRY_CST = "frm649sw_1", "Frm649sw_buttons", "frmS7sw_buttons", "frmC_buttons"
SELECT, SELECT_CST = "frmSelectPrn", "frmSelectPrnCst"
SHOWN, SHOWN_CST = "frmShwSel649", "frmShwSel649Cst"
ODDS, SETTINGS, HELP, ABOUT, LICENCE = "frmOddsLott", "frmLottSet", "FrmRtfHlp", "frmNumora_About", "rtfLic"
SAVE = Dialog("Save as PDF")


def balls(window, numbers, pause=0.1):
    return [("press", window, f"btnS{n}", pause) for n in numbers]


FIRST_RUN = [
    Chapter("1  The main window", card=2.2, steps=[
        Step(("649, Super 7 and Custom start a lottery;", "Help opens the guide, About the version"),
             (MAIN,), [
                 ("hover", MAIN, "cmd649", 0.4), ("hover", MAIN, "cmdS7", 0.3),
                 ("hover", MAIN, "btnCst", 0.3), ("hover", MAIN, "CmdHlp", 0.4),
                 ("hover", MAIN, "cmdAbout", 0.4)]),
    ]),
    Chapter("2  Your lucky numbers", steps=[
        Step(("649 opens the 6/49 entry screen",), (MAIN,), [
            ("press", MAIN, "cmd649", 0.2), ("await", ENTRY), ("wait", 0.4)]),
        Step(("Click your lucky numbers one at a time:", "they are listed under Lucky 649 numbers"),
             (ENTRY, "btnS1", "btnS45"), balls(ENTRY, (7, 12, 19, 23, 31)) + [("wait", 0.6)]),
        Step(("Each number can be entered only once",), (ENTRY, "btnS1", "btnS45"), [
            ("press", ENTRY, "btnS12", 0.1), ("answer", Box("Number already entered"), 1.0)]),
        Step(("Undo removes the number entered last",), (ENTRY, "lbl649ent_shw", "btnUndo"), [
            ("press", ENTRY, "btnUndo", 0.6)]),
        Step(("The set is complete:", "Entry of Draws done. Click OK"), (ENTRY, "btnS1", "btnS45"),
             balls(ENTRY, (31, 42)) + [("answer", Box("Entry of Draws done"), 1.0)]),
    ]),
    Chapter("3  The lucky number slider", steps=[
        Step(("The slider mixes in your lucky numbers:", "0 to 90 percent; at 0 a plain quick pick"),
             (ENTRY, "btnS41", "Slider1"), [
                 ("hover", ENTRY, "Slider1", 0.3), ("slide", ENTRY, "Slider1", 2, 0), ("wait", 0.4)]),
        Step(("At 90 about nine balls in ten", "come from your lucky numbers"), (ENTRY, "btnS41", "Slider1"), [
            ("slide", ENTRY, "Slider1", 0, 9), ("wait", 0.4)]),
        Step(("At 20, the default, about a fifth of the", "balls come from your lucky numbers"),
             (ENTRY, "btnS41", "Slider1"), [("slide", ENTRY, "Slider1", 9, 2), ("wait", 0.4)]),
    ]),
    Chapter("4  Next and the selections", steps=[
        Step(("Next takes your lucky numbers and the", "slider setting to the selection screen"),
             (ENTRY, "lbl649ent_shw", "btnUndo"), [
                 ("press", ENTRY, "btnNext", 0.2), ("cut",), ("await", SELECT),
                 ("recut", (SELECT,)), ("wait", 0.3)]),
        Step(("Choose how many selections (tickets):", "Five, Ten or Twenty"), (SELECT,), [
            ("press", SELECT, "optSel10", 0.4), ("press", SELECT, "optSel20", 0.4),
            ("press", SELECT, "optSel5", 0.6)]),
    ]),
    Chapter("5  Show", steps=[
        Step(("Show opens a window with your", "selections, one ticket per line"), (SELECT,), [
            ("press", SELECT, "disSel", 0.2), ("await", SHOWN), ("recut", (SHOWN,)), ("wait", 1.0)]),
    ]),
    Chapter("6  Save as PDF", steps=[
        Step(("Right-click the tickets: Copy, or", "Save as PDF... (Ctrl+S) to keep them"), (SHOWN,), [
            ("context", SHOWN, None, 0.6), ("key", "Down", 0.4), ("key", "Down", 0.8),
            ("key", "Return", 0.2), ("await", SAVE)]),
        Step(("Your Documents folder is offered,", "with the lottery and the date as name"), (SAVE,), [
            ("wait", 0.8)]),
        Step(("Type a name of your own, then Enter:", "the page the printer would get is saved"),
             (SAVE,), [
                 ("key", "ctrl+a", 0.2), ("type", SAVED_NAME), ("wait", 0.4), ("key", "Return", 0.2),
                 ("saved", SAVED_NAME), ("cut",), ("wait", 0.5), ("recut", (SHOWN,)), ("wait", 0.8)]),
    ]),
    Chapter("7  Print", steps=[
        Step(("Print asks: Is the printer on?",), (SELECT,), [
            ("press", SELECT, "prnSel", 0.2), ("await", Box("Print")), ("wait", 0.3)]),
        Step(("Click OK to print the selections on your", "default printer; then Numora closes"),
             (Box("Print"),), [("buttons", Box("Print"), 0.8)]),
    ]),
]

SECOND_RUN = [
    Chapter("8  Quick Pick", before=[("press", MAIN, "cmd649", 0.2), ("await", ENTRY), ("wait", 0.4)],
            steps=[
                Step(("Quick Pick goes to the selection screen", "at once, without lucky numbers"),
                     (ENTRY, "btnQuickPick649", "lblSliVal"), [
                         ("press", ENTRY, "btnQuickPick649", 0.2), ("cut",), ("await", SELECT),
                         ("recut", (SELECT,)), ("press", SELECT, "optSel20", 0.4),
                         ("press", SELECT, "disSel", 0.2), ("await", SHOWN), ("wait", 0.3)]),
                Step(("Twenty tickets, drawn at random",), (SHOWN, "canvas"), [("wait", 0.6)]),
            ], after=[("shut", SHOWN), ("shut", SELECT)]),
    Chapter("9  Super 7 and the odds", steps=[
        Step(("Super 7: seven lucky numbers of 47,", "listed under Lucky S7 numbers"), (MAIN,), [
            ("press", MAIN, "cmdS7", 0.2), ("cut",), ("await", ENTRY_S7),
            ("recut", (ENTRY_S7, "btnS1", "lblS7ent")), ("wait", 0.3)]
            + balls(ENTRY_S7, (3, 17, 29, 40)) + [("wait", 0.5)]),
        Step(("Each entry screen has an Odds button",), (ENTRY_S7, "cmdS7Odds", "lblS7ent"), [
            ("press", ENTRY_S7, "cmdS7Odds", 0.2), ("await", ODDS), ("wait", 0.3)]),
        Step(("The odds of winning the lottery:", "for Super 7, 1 in 62,891,499"), (ODDS, "canvas"), [
            ("hover", ODDS, "canvas", 0.8)]),
    ], after=[("shut", ODDS), ("shut", ENTRY_S7)]),
    Chapter("10  Help in five languages", steps=[
        Step(("Help opens the user guide",), (MAIN,), [
            ("press", MAIN, "CmdHlp", 0.2), ("await", HELP), ("move", HELP, 10, 560), ("wait", 0.3)]),
        Step(("A flag shows the guide in its language", "and switches Numora's buttons to it"),
             (HELP, "RtfBoxHlp", "PicUK"), [("press", HELP, "picGER", 0.8)]),
        Step(("The main window now speaks German",), (MAIN,), [("hover", MAIN, "btnCst", 0.8)]),
        Step(("Spanish, then the British flag:", "English again"), (HELP, "RtfBoxHlp", "picSPA"), [
            ("press", HELP, "picSPA", 0.8), ("press", HELP, "PicUK", 0.8)]),
        Step(("The film picture plays this video",), (HELP, "RtfBoxHlp", "imgFilm"), [
            ("hover", HELP, "imgFilm", 0.8)]),
    ], after=[("shut", HELP)]),
    Chapter("11  About Numora", steps=[
        Step(("About shows the version and", "the terms of use"), (MAIN,), [
            ("press", MAIN, "cmdAbout", 0.2), ("cut",), ("await", ABOUT), ("recut", (ABOUT,)),
            ("hover", ABOUT, "lblVersion", 0.6)]),
        Step(("End User Licence Agreement", "opens the agreement"), (ABOUT, "btnUela", "cmdOK"), [
            ("press", ABOUT, "btnUela", 0.2), ("await", LICENCE), ("recut", (LICENCE,)), ("wait", 0.6)]),
        Step(("I have read the agreement closes it;", "OK closes the About box"), (LICENCE,), [
            ("hover", LICENCE, "rtfLicbox", 0.8), ("press", LICENCE, "rtfLicRead", 0.2), ("cut",),
            ("recut", (ABOUT, "btnUela", "cmdOK")), ("hover", ABOUT, "cmdOK", 1.0),
            ("press", ABOUT, "cmdOK", 0.1), ("cut",)]),
    ]),
    Chapter("12  A lottery of your own", steps=[
        Step(("Custom sets up a lottery of your own",), (MAIN,), [
            ("press", MAIN, "btnCst", 0.2), ("await", SETTINGS), ("wait", 0.3)]),
        Step(("Change each value with its arrows or", "type it into its box: here a set of 3"),
             (SETTINGS,), [("press", SETTINGS, "imgCBtnDn1", 0.3)] * 3),
        Step(("Type 90 balls in lottery: more than 80",), (SETTINGS,), [
            ("press", SETTINGS, "Text3", 0.1), ("key", "ctrl+a", 0.1), ("type", "90"), ("wait", 0.4),
            ("press", SETTINGS, "cmdNext", 0.1), ("await", APP_BOX)]),
        Step(("Next corrects it and says so:", "Upper balls in lottery=80"), (APP_BOX,), [
            ("buttons", APP_BOX, 2.0), ("cut",), ("answer", APP_BOX, 0), ("await", ENTRY_CST)]),
        Step(("Now a button for each of the 80 balls;", "enter your 3 lucky numbers"),
             (ENTRY_CST, "btnS1", "btnS80"),
             balls(ENTRY_CST, (9, 44, 80)) + [("answer", Box("Entry of Draws done"), 0.5)]),
        Step(("From there everything works as for 6/49",), (ENTRY_CST, "lblCsent", "btnNextCst"), [
            ("press", ENTRY_CST, "btnNextCst", 0.2), ("cut",), ("await", SELECT_CST),
            ("recut", (SELECT_CST,)), ("press", SELECT_CST, "disSel", 0.2), ("await", SHOWN_CST)]),
        Step(("Five tickets of 6 numbers from 80",), (SHOWN_CST,), [("wait", 0.8)]),
    ], after=[("shut", SHOWN_CST)]),
    Chapter("13  Close", steps=[
        Step(("Close ends Numora:", "all its windows close at once"), (SELECT_CST,), [
            ("hover", SELECT_CST, "cmdClose", 1.2), ("press", SELECT_CST, "cmdClose", 0.2),
            ("ended",), ("wait", 1.0)]),
    ]),
]

RUNS = [FIRST_RUN, SECOND_RUN]


# ---------------------------------------------------------------------------------------------
# Where the windows and controls are.

class Places:
    """Where the program's windows put their controls, from the layout file the build wrote
    from the program itself; a control that moved away or is gone stops the video with its name."""

    def __init__(self, program):
        try:
            self.layout = Layout.for_program(program)
        except LayoutError as e:
            fail(str(e))

    def check(self, runs):
        """Every window and control the storyboard names, looked up before anything is played."""
        for chapter in (chapter for run in runs for chapter in run):
            actions = chapter.before + chapter.after
            for step in chapter.steps:
                actions = actions + step.actions + [("view", *step.view)]
            for action in actions:
                if action[0] == "recut":
                    action = ("view", *action[1])
                if action[0] in ("view", "hover", "press", "context", "slide"):
                    window, controls = action[1], action[2:3] if action[0] != "view" else action[2:]
                    if isinstance(window, str):
                        for control in controls:
                            if control is not None:
                                self.control(window, control, reach=action[0] not in ("view", "hover"))
                        try:
                            self.layout.window(window)
                        except LayoutError as e:
                            fail(str(e))

    def control(self, window, control, reach=True):
        """A control's rectangle in its window's client pixels; with `reach`, one a user can
        click (a view only needs the control to be there)."""
        try:
            return self.layout.usable(window, control) if reach else self.layout.control(window, control)
        except LayoutError as e:
            fail(str(e))


# ---------------------------------------------------------------------------------------------
# The X display: the program's windows found by their role (their name), boxes and dialogs by
# title.

class Screen:
    def __init__(self, work, program_windows):
        self.work = work
        self.program_windows = program_windows
        self.pids = []
        self.session = None

    def start(self):
        try:
            self.session = Session.start(f"{SCREEN_W}x{SCREEN_H}", wm_config=plain_titles(self.work))
        except SessionError as e:
            fail(str(e))
        from Xlib import display as xdisplay
        self.x = xdisplay.Display()
        self.root = self.x.screen().root
        self.role_atom = self.x.intern_atom("WM_WINDOW_ROLE")
        self.name_atom = self.x.intern_atom("_NET_WM_NAME")
        self.utf8_atom = self.x.intern_atom("UTF8_STRING")
        desktop = self.work / "desktop.png"
        subprocess.run(["convert", "-size", f"{SCREEN_W}x{SCREEN_H}", "gradient:#3c6e96-#1d3a52",
                        str(desktop)], check=True)
        subprocess.run(["display", "-window", "root", str(desktop)], capture_output=True)

    def spawn(self, argv, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(argv, **kwargs)
        self.pids.append(process)
        return process

    def stop(self):
        end_processes(self.pids)
        if self.session is not None:
            self.session.stop()

    def _visible(self):
        from Xlib import X, error
        found = []

        def walk(window):
            try:
                children = window.query_tree().children
            except error.XError:
                return
            for child in children:
                try:
                    if child.get_attributes().map_state != X.IsViewable:
                        continue
                    role = child.get_full_property(self.role_atom, 0)
                    name = child.get_full_property(self.name_atom, self.utf8_atom)
                except error.XError:
                    continue
                title = name.value.decode("utf-8", "replace") if name else child.get_wm_name()
                if isinstance(title, bytes):
                    title = title.decode("latin-1")
                if title is not None:  # frames of the window manager have none
                    found.append((child.id, role.value.decode() if role else "", title))
                walk(child)

        walk(self.root)
        return found

    def find(self, title, seconds=10.0):
        """The id of a visible window with this title that is none of the program's own windows
        (a message box, the desktop's file dialog), the topmost first."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            for wid, role, shown in reversed(self._visible()):
                if shown == title and role not in self.program_windows:
                    return wid
            time.sleep(0.1)
        return None

    def client_rect(self, wid):
        window = self.x.create_resource_object("window", wid)
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return Rect(-origin.x, -origin.y, geometry.width, geometry.height)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], capture_output=True)


def glide(x, y, steps=7):
    """Moves the pointer to x y in small steps, so that a viewer can follow it."""
    out = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True).stdout
    where = dict(line.split("=", 1) for line in out.split())
    x0, y0 = int(where["X"]), int(where["Y"])
    moves = []
    for i in range(1, steps + 1):
        moves += ["mousemove", x0 + (x - x0) * i // steps, y0 + (y - y0) * i // steps, "sleep", "0.03"]
    xdotool(*moves)


# ---------------------------------------------------------------------------------------------
# Playing the storyboard: the timeline of title cards and shots, in wall-clock times.

@dataclass
class Shot:
    x: int
    y: int
    caption: tuple
    start: float
    end: float = 0.0
    label: str = ""  # the step's caption, for the chapter list; empty on a recut


@dataclass
class Card:
    seconds: float
    lines: tuple


class Player:
    def __init__(self, screen, places, program, work, home):
        self.screen, self.places, self.program, self.work, self.home = screen, places, program, work, home
        self.drive = X11Driver(places.layout)
        self.timeline = []
        self.open = None  # the shot on screen
        self.caption_start = 0.0
        self.cut_at = 0.0
        self.ids = {}
        self.process = None

    # Windows

    def title(self, what):
        return self.places.layout.box_title if what.title is None else what.title

    def window(self, what):
        wid = self.ids.get(what)
        if wid is None:
            if isinstance(what, (Box, Dialog)):
                wid = self.screen.find(self.title(what))
                problem = f"no window '{self.title(what)}'"
            else:
                try:
                    wid = self.drive.window(what)
                except DriverError as e:
                    wid, problem = None, str(e)
            if wid is None:
                subprocess.run(["import", "-window", "root", str(self.work / "failure.png")])
                fail(f"{problem}; the screen in {self.work / 'failure.png'}, "
                     f"the program's output in {self.work / 'numora.log'}")
            self.ids[what] = wid
            time.sleep(0.5)  # the window manager places it before anything is clicked in it
        return wid

    def client_rect(self, what):
        """The window's client area on the screen; a window found a moment ago that is gone
        already (a box that was replaced by one of the same title) is looked for again."""
        from Xlib import error
        for _ in range(10):
            try:
                return self.screen.client_rect(self.window(what))
            except error.XError:
                self.ids.pop(what, None)
                time.sleep(0.2)
        return self.screen.client_rect(self.window(what))

    def point(self, window, control, reach=True):
        rect = self.client_rect(window)
        if control is None:  # the middle of the window
            return rect.x + rect.width // 2, rect.y + rect.height // 2
        cx, cy = self.places.control(window, control, reach).centre
        return rect.x + cx, rect.y + cy

    def view(self, view):
        """The top left corner of the picture on the screen for a view."""
        rect = self.client_rect(view[0])
        if len(view) > 1:
            points = [self.places.control(view[0], c, reach=False).centre for c in view[1:]]
            x = rect.x + sum(p[0] for p in points) // len(points)
            y = rect.y + sum(p[1] for p in points) // len(points)
        else:
            # The whole window where it fits, else its top left part, where its text begins.
            x = rect.x + min(rect.width, VIEW_W) // 2
            if rect.height + TITLE_BAR <= VIEW_H - BAND:
                y = rect.y + (rect.height - TITLE_BAR) // 2
            else:
                y = rect.y - TITLE_BAR + (VIEW_H - BAND) // 2
        left = min(max(x - VIEW_W // 2, 0), SCREEN_W - VIEW_W)
        top = min(max(y - (VIEW_H - BAND) // 2, 0), SCREEN_H - VIEW_H)
        return left, top

    # The timeline

    def end_shot(self):
        """Ends the step on screen once its caption has been shown long enough to be read: 0.8 s
        and 0.035 s a character, counted on screen from the step's start."""
        if self.open is None:
            return
        chars = sum(len(line) for line in self.open.caption)
        wait = self.caption_start + 0.8 + chars * 0.035 - time.time()
        if wait > 0:
            time.sleep(wait)
        self.open.end = time.time()
        self.timeline.append(self.open)
        self.open = None

    def cut(self):
        if self.open is not None:
            self.cut_at = time.time()
            self.open.end = self.cut_at
            self.timeline.append(self.open)
            self.caption = self.open.caption
        self.open = None

    def recut(self, view):
        self.cut()
        at = time.time()
        self.caption_start += at - self.cut_at
        self.open = Shot(*self.view(view), self.caption, at)

    def step(self, step):
        self.end_shot()
        self.caption_start = time.time()
        self.caption = step.caption
        self.open = Shot(*self.view(step.view), step.caption, self.caption_start,
                         label=" / ".join(step.caption))

    def card(self, chapter):
        self.end_shot()
        lines = ("Numora help video", chapter.title) if not self.timeline else (chapter.title,)
        self.timeline.append(Card(chapter.card, lines))

    # Actions

    def act(self, action):
        kind, args = action[0], action[1:]
        if kind in ("hover", "press", "context"):
            window, control, seconds = args
            x, y = self.point(window, control, reach=kind != "hover")
            glide(x, y)
            if kind == "hover":
                time.sleep(seconds)
                return
            time.sleep(0.15)
            xdotool("click", 1 if kind == "press" else 3)
            time.sleep(seconds)
        elif kind == "key":
            xdotool("key", "--clearmodifiers", args[0])
            time.sleep(args[1])
        elif kind == "type":
            xdotool("type", "--delay", 120, args[0])
        elif kind in ("buttons", "answer"):
            box, seconds = args
            rect = self.client_rect(box)
            glide(rect.x + rect.width // 2, rect.y + rect.height - 18)
            time.sleep(seconds)
            if kind == "buttons":
                return
            xdotool("windowactivate", "--sync", self.window(box))
            xdotool("key", "Return")
            self.ids.pop(box, None)
            time.sleep(0.3)
        elif kind == "slide":
            self.slide(*args)
        elif kind == "await":
            self.ids.pop(args[0], None)
            self.window(args[0])
        elif kind == "wait":
            time.sleep(args[0])
        elif kind == "move":
            window, x, y = args
            xdotool("windowmove", "--sync", self.window(window), x, y)
            time.sleep(0.3)
        elif kind == "shut":
            xdotool("windowactivate", "--sync", self.window(args[0]), "key", "--clearmodifiers", "alt+F4")
            self.ids.pop(args[0], None)
            time.sleep(0.3)
        elif kind == "cut":
            self.cut()
        elif kind == "recut":
            self.recut(args[0])
        elif kind == "saved":
            path = self.home / "Documents" / args[0]
            for _ in range(50):
                if path.is_file() and path.stat().st_size > 0:
                    break
                time.sleep(0.1)
            else:
                fail(f"Save as PDF did not write {path}")
        elif kind == "ended":
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                fail("Close did not end the program")
            self.ids.clear()
        else:
            raise ValueError(f"unknown action {action}")

    def slide(self, window, slider, start, end, thumb=11):
        """Drags the thumb of a slider of ten positions (0 to 9) from one position to another."""
        rect = self.client_rect(window)
        s = self.places.control(window, slider)
        x0 = rect.x + s.x + thumb // 2 + start * (s.width - thumb) // 9
        x1 = rect.x + s.x + thumb // 2 + end * (s.width - thumb) // 9
        y = rect.y + s.y + 10
        glide(x0, y)
        time.sleep(0.15)
        xdotool("mousedown", 1)
        glide(x1, y, 14)
        time.sleep(0.3)
        xdotool("mouseup", 1)
        time.sleep(0.2)

    # Runs

    def start_program(self):
        log = open(self.work / "numora.log", "a")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.process = self.screen.spawn([self.program], stdout=log, stderr=log, env=env, cwd=self.home)
        try:
            xdotool("key", "--window", self.drive.window("frmSplash", 5), "space")
        except DriverError:
            pass  # gone already
        self.window(MAIN)
        xdotool("mousemove", SCREEN_W // 2 + 60, SCREEN_H // 2 + 60)
        time.sleep(0.5)

    def stop_program(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)
        self.ids.clear()
        time.sleep(0.5)

    def play(self, runs):
        for run in runs:
            self.start_program()
            for chapter in run:
                for action in chapter.before:
                    self.act(action)
                self.card(chapter)
                for step in chapter.steps:
                    self.step(step)
                    for action in step.actions:
                        self.act(action)
                self.end_shot()
                for action in chapter.after:
                    self.act(action)
            self.stop_program()


# ---------------------------------------------------------------------------------------------
# Cutting, framing and captioning, each piece encoded once; then the pieces joined as they are.

FRAME_W, FRAME_H = 2 * VIEW_W, 2 * VIEW_H


def text_file(work, text):
    handle, name = tempfile.mkstemp(dir=work, prefix="caption-")
    with os.fdopen(handle, "w") as f:
        f.write(text)
    return name


def caption_filters(work, lines):
    """The band and the lines of a step's caption, drawn on the doubled frame."""
    top = FRAME_H - 2 * BAND
    filters = [f"drawbox=x=0:y={top}:w=iw:h={2 * BAND}:color=0x10263a@0.9:t=fill"]
    for n, line in enumerate(lines):
        y = top + (2 * BAND - len(lines) * 40) // 2 + 6 + n * 40
        filters.append(f"drawtext=fontfile={BOLD}:textfile={text_file(work, line)}:expansion=none"
                       f":fontsize=30:fontcolor=white:x=(w-text_w)/2:y={y}")
    return ",".join(filters)


def title_filters(work, lines):
    """A title card: a small first line over a large second one, or one large line."""
    filters = [f"drawbox=x=80:y={FRAME_H // 2 - 56}:w={FRAME_W - 160}:h=4:color=0xf2c12e:t=fill"]
    if len(lines) == 2:
        filters.append(f"drawtext=fontfile={PLAIN}:textfile={text_file(work, lines[0])}:expansion=none"
                       f":fontsize=32:fontcolor=0xd6e4f0:x=(w-text_w)/2:y={FRAME_H // 2 - 120}")
    filters.append(f"drawtext=fontfile={BOLD}:textfile={text_file(work, lines[-1])}:expansion=none"
                   f":fontsize=44:fontcolor=white:x=(w-text_w)/2:y={FRAME_H // 2 - 24}")
    return ",".join(filters)


def ffmpeg(*args):
    subprocess.run(["ffmpeg", "-loglevel", "error", "-nostdin", "-y", *map(str, args)], check=True)


def encode(timeline, take, origin, work):
    """Encodes each piece; returns the list of pieces as (file, length in frames)."""
    # Pictures are cut out and drawn on in RGB. A frame that repeats the one before it is left
    # out (the file holds an empty frame in its place, which players show as the frame before),
    # so still moments cost nothing; the codec itself skips the blocks that did not change.
    out = ["-r", FPS, "-fps_mode", "passthrough", "-pix_fmt", "rgb555le", "-c:v", "msvideo1", "-an"]
    same = "mpdecimate=hi=64:lo=64:frac=0:max=0"
    pieces = []
    for n, piece in enumerate(timeline, 1):
        seg = work / f"piece-{n:03d}.avi"
        if isinstance(piece, Card):
            frames = round(piece.seconds * FPS)
            ffmpeg("-f", "lavfi", "-i", f"color=c=0x1d3a52:s={FRAME_W}x{FRAME_H}:r={FPS}:d={piece.seconds},"
                   "format=rgb24", "-vf", f"{title_filters(work, piece.lines)},{same}", *out, seg)
        else:
            frames = round((piece.end - piece.start) * FPS)
            # The last piece keeps its frames, so that the file runs to its end.
            last = "" if n == len(timeline) else f",{same}"
            ffmpeg("-ss", f"{piece.start - origin:.3f}", "-t", f"{frames / FPS:.1f}", "-i", take, "-vf",
                   f"crop={VIEW_W}:{VIEW_H}:{piece.x}:{piece.y},format=rgb24,"
                   f"scale={FRAME_W}:{FRAME_H}:flags=neighbor,{caption_filters(work, piece.caption)}{last}",
                   *out, seg)
        pieces.append((seg, frames))
    return pieces


def chapter_list(timeline, runs, pieces):
    """Lines "SECONDS<tab>chapter<tab>TITLE" and "SECONDS<tab>step<tab>CAPTION"."""
    titles = iter(chapter.title for run in runs for chapter in run)
    lines, frames = [], 0
    for piece, (_, length) in zip(timeline, pieces):
        if isinstance(piece, Card):
            lines.append(f"{frames / FPS:.1f}\tchapter\t{next(titles)}")
        elif piece.label:
            lines.append(f"{frames / FPS:.1f}\tstep\t{piece.label}")
        frames += length
    return lines, frames


def main():
    parser = argparse.ArgumentParser(
        description="Records the help video: Numora in use on a virtual screen, chapter by chapter.",
        epilog="The program is $NUMORA_PROGRAM (build/app/numora); its layout file is $NUMORA_LAYOUT "
        "(build/layout/numora-layout.json). NUMORA_VIDEO_KEEP=1 keeps the work folder.")
    parser.add_argument("out", nargs="?", type=Path, default=HERE / "assets/video/NumoraHelpMov.avi",
                        metavar="OUT.avi", help="the video to write (assets/video/NumoraHelpMov.avi)")
    parser.add_argument("--check", action="store_true",
                        help="only look up the storyboard's windows and controls in the layout")
    args = parser.parse_args()
    program = Path(os.environ.get("NUMORA_PROGRAM", HERE / "build/app/numora")).resolve()
    if args.check:
        Places(program).check(RUNS)
        print("make-help-video: every window and control of the storyboard is where the program has it")
        return
    out = args.out.resolve()
    for tool in ("Xvfb", "openbox", "xdotool", "ffmpeg", "ffprobe", "convert", "display", "dbus-launch"):
        if shutil.which(tool) is None:
            fail(f"{tool} is missing")
    if not (BOLD.is_file() and PLAIN.is_file()):
        fail("the DejaVu fonts are missing")
    if not os.access(program, os.X_OK):
        fail(f"no program at {program} (build it first)")

    places = Places(program)
    places.check(RUNS)
    work = Path(tempfile.mkdtemp(prefix="numora-video."))
    screen = Screen(work, set(places.layout.windows))
    recorder = None
    try:
        # A user of the video's own, with a documents folder, on a GTK desktop's session bus, so
        # the save dialog is the one GTK desktops show.
        home = work / "home"
        for sub in ("Documents", ".config", ".cache", ".local/share", ".local/state"):
            (home / sub).mkdir(parents=True)
        # Text cursors that do not blink: a blink changes the picture, and every changed frame
        # costs its size in the video.
        (home / ".config/gtk-3.0").mkdir()
        (home / ".config/gtk-3.0/settings.ini").write_text("[Settings]\ngtk-cursor-blink=false\n")
        runtime = work / "runtime"
        runtime.mkdir(mode=0o700)
        os.environ.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                          XDG_CACHE_HOME=str(home / ".cache"), XDG_DATA_HOME=str(home / ".local/share"),
                          XDG_STATE_HOME=str(home / ".local/state"), XDG_RUNTIME_DIR=str(runtime),
                          XDG_CURRENT_DESKTOP="GNOME", NO_AT_BRIDGE="1")
        for name in ("QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "PRINTER", "LPDEST"):
            os.environ.pop(name, None)
        screen.start()
        bus = subprocess.run(["dbus-launch", "--sh-syntax"], capture_output=True, text=True, check=True).stdout
        for key, value in re.findall(r"^(\w+)='?([^';\n]*)'?;$", bus, re.M):
            os.environ[key] = value
        bus_pid = int(os.environ["DBUS_SESSION_BUS_PID"])

        take = work / "take.mkv"
        recorder = subprocess.Popen(
            ["ffmpeg", "-loglevel", "error", "-nostdin", "-f", "x11grab", "-draw_mouse", "1",
             "-framerate", str(FPS), "-video_size", f"{SCREEN_W}x{SCREEN_H}", "-i", os.environ["DISPLAY"],
             "-copyts", "-c:v", "libx264rgb", "-qp", "0", "-preset", "ultrafast", "-g", str(FPS), str(take)])
        time.sleep(1)
        player = Player(screen, places, program, work, home)
        player.play(RUNS)
        time.sleep(0.3)
        recorder.send_signal(signal.SIGINT)
        recorder.wait()
        os.kill(bus_pid, signal.SIGTERM)

        origin = float(subprocess.run(
            ["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=start_time",
             "-of", "csv=p=0", str(take)], capture_output=True, text=True, check=True).stdout)
        pieces = encode(player.timeline, take, origin, work)
        with open(work / "pieces", "w") as f:
            for seg, frames in pieces:
                f.write(f"file '{seg}'\nduration {frames / FPS:.1f}\n")
        video = work / "video.avi"
        ffmpeg("-f", "concat", "-safe", "0", "-i", work / "pieces", "-c", "copy", video)
        lines, frames = chapter_list(player.timeline, RUNS, pieces)
        out.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(video, out)
        digest = hashlib.sha256(out.read_bytes()).hexdigest()
        chapters = out.with_suffix(".chapters")
        chapters.write_text(
            f"# The chapters and steps of {out.name}, written with it by scripts/make-help-video.py:\n"
            "# the start of each in seconds.\n"
            f"length\t{frames / FPS:.1f}\nsha256\t{digest}\n" + "\n".join(lines) + "\n")
        seconds = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of",
                                  "csv=p=0", str(out)], capture_output=True, text=True).stdout.strip()
        print(f"make-help-video: wrote {out} ({out.stat().st_size} bytes, {seconds} s) and {chapters.name}")
        for line in lines:
            if "\tchapter\t" in line:
                print("  " + line.replace("\tchapter\t", "  "))
    finally:
        if recorder is not None and recorder.poll() is None:
            recorder.kill()
        screen.stop()
        if os.environ.get("NUMORA_VIDEO_KEEP"):
            print(f"make-help-video: work files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
