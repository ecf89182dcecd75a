#!/usr/bin/python3
"""A seeded random user of the real program, run by monkey.sh under Xvfb, openbox and a private
print scheduler.

For the given time it picks one of the program's visible windows (known by their names, the
windows' role) and clicks one of its controls (places from the layout file the build writes),
clicks anywhere in it, presses a key, types into a
text box or drags the slider; a message box is answered with a random key. When the program ends
with status 0 (Close, Print, the main window closed) it is started again. It fails on a
sanitizer report in the program's output, a crash or other non-zero end, and a hang: the
program does not answer a _NET_WM_PING for 10 s. Every action is written to actions.jsonl in
the output folder; `--replay` performs such a log again.

The Windows program (PROGRAM ends in .exe) runs under Wine, started from its folder as its
shortcut starts it, in the Wine prefix monkey.sh makes. Wine's windows carry no window roles and
are not marked modal: a window is known by its title or client size in the layout, and any other
window of the program is one of its message boxes. A crash shows as Wine's report in the
program's output.
"""

import argparse
import json
import os
import random
import re
import select
import signal
import subprocess
import sys
import time

from Xlib import X, Xatom, display, error
from Xlib.protocol import event

from driver.layout import Layout, LayoutError, Window
from driver.x11 import unmanaged

LAYOUT = None  # the program's windows and controls by name, loaded for the program under test
UNDER_WINE = False  # the Windows program, run under Wine

HANG_SECONDS = 10
FIRST_WINDOW_SECONDS = 60   # a sanitizer build of a Qt program starts slowly on a busy machine
NO_WINDOW_SECONDS = 20      # alive, but no window left to answer the user
SANITIZER_MARKS = (b"==ERROR: AddressSanitizer", b"ERROR: LeakSanitizer", b"runtime error:",
                   b"AddressSanitizer:DEADLYSIGNAL", b"SUMMARY: UndefinedBehaviorSanitizer")
# What Wine writes when the Windows program crashes (its debugger's crash dialog turned off).
WINE_CRASH_MARKS = (b"Unhandled exception", b"wine: Unhandled", b"wine: Assertion failed")


# Logs written before the windows were known by their names call them by these kinds.
OLD_KINDS = {"main": "frm649sw_1", "entry649": "Frm649sw_buttons", "entryS7": "frmS7sw_buttons",
             "entryCst": "frmC_buttons", "select649": "frmSelectPrn", "selectS7": "frmSelectPrnS7",
             "selectCst": "frmSelectPrnCst", "display649": "frmShwSel649",
             "displayS7": "frmShwSel649S7", "displayCst": "frmShwSel649Cst",
             "settings": "frmLottSet", "odds": "frmOddsLott", "help": "FrmRtfHlp",
             "video": "frm649Video", "about": "frmNumora_About", "licence": "rtfLic",
             "splash": "frmSplash"}


def replayed(entry: dict) -> dict:
    """A logged action as it is performed again. A log that names the windows by kind clicks
    where it clicked then. Otherwise a click on a control that has moved since moves with it (to
    its centre), and a control the window no longer has fails the replay with its name."""
    action = {k: v for k, v in entry.items() if k not in ("n", "t", "skipped", "problem", "title")}
    if action["win"] in OLD_KINDS:
        action["win"] = OLD_KINDS[action["win"]]
        return action
    window = LAYOUT.windows.get(action["win"])
    if window is None or "ctl" not in action:
        return action  # a message box or a key, or a click anywhere in the window
    try:
        control = window.usable(action["ctl"])
    except LayoutError as e:
        raise Failure(f"the log acts on {e}") from None
    if "x" in action and not (control.x <= action["x"] < control.x + control.width
                              and control.y <= action["y"] < control.y + control.height):
        action["x"], action["y"] = control.centre
    return action


def controls_of(window: Window) -> dict[str, tuple[int, int, int, int]]:
    """The controls a user can click in the window, as left, top, width, height in pixels of
    its client area: shown and not under another control."""
    return {name: (c.x, c.y, c.width, c.height) for name, c in window.controls.items()
            if c.shown and c.reached}


KEYS = ["Tab", "shift+Tab", "space", "Return", "Escape", "Up", "Down", "Left", "Right"] + \
    [str(d) for d in range(10)]
ANSWER_KEYS = ["Return", "Escape", "space", "Tab", "Left", "Right", "alt+F4"]
TYPED_CHARS = "0123456789" * 4 + "-+ .,eaZ"


def classify(role: str, modal: bool) -> str:
    """A window's kind: a message box, one of the program's windows by its name, or other."""
    if modal:
        return "msgbox"
    return role if role in LAYOUT.windows else "other"


def classify_under_wine(title: str, width: int, height: int) -> str:
    """A Wine window's kind: the program's window of that title or size, else a message box."""
    return LAYOUT.named(title, width, height) or "msgbox"


class Failure(Exception):
    pass


class Screen:
    """The program's windows as the window manager lists them, and the ping that tells a busy
    program from a hung one."""

    def __init__(self) -> None:
        self.d = display.Display()
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        atom = lambda name: self.d.intern_atom(name)
        self.client_list = atom("_NET_CLIENT_LIST")
        self.wm_pid = atom("_NET_WM_PID")
        self.wm_name = atom("_NET_WM_NAME")
        self.utf8 = atom("UTF8_STRING")
        self.wm_state = atom("_NET_WM_STATE")
        self.modal = atom("_NET_WM_STATE_MODAL")
        self.protocols = atom("WM_PROTOCOLS")
        self.ping_atom = atom("_NET_WM_PING")
        self.active_atom = atom("_NET_ACTIVE_WINDOW")
        self.role = atom("WM_WINDOW_ROLE")
        self.token = 1
        self.unmanaged = set()  # Wine's windows past the window manager: never active

    def _prop(self, win, name, kind):
        p = win.get_full_property(name, kind)
        return p.value if p else None

    def windows(self, pid: int) -> list[tuple[str, int, str, int, int]]:
        """Visible windows of the process, as (kind, id, title, width, height), sorted by kind."""
        found = []
        ids = list(self._prop(self.root, self.client_list, Xatom.WINDOW) or [])
        if UNDER_WINE:  # Wine shows a window without a frame (the splash) past the window manager
            self.unmanaged = {w.id for w in unmanaged(self.root)}
            ids += sorted(self.unmanaged)
        for wid in ids:
            win = self.d.create_resource_object("window", wid)
            try:
                pids = self._prop(win, self.wm_pid, Xatom.CARDINAL)
                if pids is None or pids[0] != pid:
                    continue
                if win.get_attributes().map_state != X.IsViewable:
                    continue
                title = self._prop(win, self.wm_name, self.utf8)
                title = title.decode("utf-8", "replace") if title is not None else ""
                states = self._prop(win, self.wm_state, Xatom.ATOM)
                modal = states is not None and self.modal in states
                role = self._prop(win, self.role, X.AnyPropertyType)
                role = role.decode("latin-1") if isinstance(role, bytes) else ""
                g = win.get_geometry()
            except (error.BadWindow, error.BadDrawable, error.BadMatch):
                continue
            kind = (classify_under_wine(title, g.width, g.height) if UNDER_WINE
                    else classify(role, modal))
            found.append((kind, wid, title, g.width, g.height))
        found.sort(key=lambda w: (w[0], w[1]))
        return found

    def active(self) -> int | None:
        value = self._prop(self.root, self.active_atom, Xatom.WINDOW)
        return value[0] if value is not None and len(value) else None

    def ping(self, wid: int) -> int:
        """Sends a _NET_WM_PING; gives back its token."""
        self.token += 1
        win = self.d.create_resource_object("window", wid)
        msg = event.ClientMessage(window=win, client_type=self.protocols,
                                  data=(32, [self.ping_atom, self.token, wid, 0, 0]))
        win.send_event(msg, event_mask=0)
        self.d.flush()
        return self.token

    def answered(self, token: int, wait: float) -> bool:
        """Whether the reply to `token` arrives within `wait` seconds."""
        end = time.monotonic() + wait
        while True:
            while self.d.pending_events():
                e = self.d.next_event()
                if (e.type == X.ClientMessage and e.client_type == self.protocols
                        and e.data[1][0] == self.ping_atom and e.data[1][1] == token):
                    return True
            left = end - time.monotonic()
            if left <= 0:
                return False
            select.select([self.d.fileno()], [], [], min(left, 0.1))


class Program:
    def __init__(self, path: str, out: str, isolate: bool):
        self.path, self.out, self.isolate = path, out, isolate
        self.proc = None
        self.starts = 0
        self.log_name = None

    def start(self) -> None:
        self.starts += 1
        self.log_name = os.path.join(self.out, f"program-{self.starts}.log")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        cmd = (["unshare", "--net"] if self.isolate else []) + [self.path]
        if UNDER_WINE:
            cmd = (["unshare", "--net"] if self.isolate else []) + ["wine", self.path]
        with open(self.log_name, "wb") as log:
            self.proc = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=log,
                                         stderr=subprocess.STDOUT, env=env,
                                         cwd=os.path.dirname(self.path) if UNDER_WINE else None,
                                         start_new_session=True)
        self.started = time.monotonic()
        self.last_window = None

    def sanitizer_report(self) -> str | None:
        with open(self.log_name, "rb") as f:
            text = f.read()
        marks = SANITIZER_MARKS + (WINE_CRASH_MARKS if UNDER_WINE else ())
        return next((m.decode() for m in marks if m in text), None)

    def stop(self) -> None:
        if self.proc and self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGKILL)
            self.proc.wait()


def xdo(*args: object, timeout: float = 6) -> int | str:
    try:
        return subprocess.run(["xdotool", *map(str, args)], timeout=timeout,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    except subprocess.TimeoutExpired:
        return "timeout"


def inside(rng: random.Random, rect: tuple[int, int, int, int]) -> tuple[int, int]:
    left, top, width, height = rect
    return (int(left + 2 + rng.random() * max(1, width - 4)),
            int(top + 2 + rng.random() * max(1, height - 4)))


def choose(rng: random.Random, wins: list[tuple[str, int, str, int, int]]) -> dict:
    """The next action for these windows, as a log entry (without its number)."""
    modal = [w for w in wins if w[0] == "msgbox"]
    if modal:
        return {"do": "key", "win": "msgbox", "key": rng.choice(ANSWER_KEYS)}
    kind, _, _, width, height = rng.choice(wins)
    window = LAYOUT.windows.get(kind)
    controls = controls_of(window) if window else {}
    kinds = {name: window.controls[name].kind for name in controls}
    boxes = sorted(name for name in controls if kinds[name] == "QLineEdit")
    sliders = sorted(name for name in controls if kinds[name] == "QSlider")
    roll = rng.random()
    if boxes and roll < 0.2:
        box = rng.choice(boxes)
        text = "".join(rng.choice(TYPED_CHARS) for _ in range(rng.choice((1, 1, 2, 2, 3, 6))))
        x, y = inside(rng, controls[box])
        return {"do": "type", "win": kind, "ctl": box, "x": x, "y": y,
                "select": rng.random() < 0.6, "text": text}
    if sliders and roll < 0.1:
        left, top, w, h = controls[sliders[0]]
        y = int(top + h / 3)
        return {"do": "drag", "win": kind, "ctl": sliders[0], "y": y,
                "x1": int(left + 4 + rng.random() * (w - 8)), "x2": int(left + rng.random() * w)}
    if roll < 0.6 and controls:
        # The number grid and the other controls alike, so that Next, Quick Pick and Undo
        # are pressed as often as numbers.
        numbers = sorted(c for c in controls if c.startswith("btnS"))
        others = sorted(c for c in controls if not c.startswith("btnS"))
        name = rng.choice(numbers if numbers and (not others or rng.random() < 0.5) else others)
        x, y = inside(rng, controls[name])
        return {"do": "click", "win": kind, "ctl": name, "x": x, "y": y, "button": 1}
    if roll < 0.72:
        return {"do": "click", "win": kind, "x": int(rng.random() * width),
                "y": int(rng.random() * height), "button": 3 if rng.random() < 0.1 else 1}
    if roll < 0.97:
        key = "alt+F4" if rng.random() < 0.05 else rng.choice(KEYS)
        return {"do": "key", "win": kind, "key": key}
    return {"do": "wait", "win": kind, "seconds": round(0.5 + rng.random() * 4, 1)}


def perform(a: dict, wid: int, screen: Screen) -> str | None:
    """Performs one action on the window `wid`; gives back what xdotool said when it failed."""
    if a["do"] == "wait":
        time.sleep(a["seconds"])
        return None
    if (screen.active() != wid and wid not in screen.unmanaged
            and xdo("windowactivate", "--sync", wid, timeout=4) != 0):
        return "not activated"
    if a["do"] == "key":
        result = xdo("key", "--clearmodifiers", a["key"])
    elif a["do"] == "click":
        result = xdo("mousemove", "--window", wid, a["x"], a["y"], "click", a["button"])
    elif a["do"] == "type":
        result = xdo("mousemove", "--window", wid, a["x"], a["y"], "click", 1)
        if a["select"]:
            xdo("key", "ctrl+a")
        result = result or xdo("type", "--delay", 30, a["text"])
    elif a["do"] == "drag":
        steps = [a["x1"] + (a["x2"] - a["x1"]) * i // 4 for i in range(1, 5)]
        args = ["mousemove", "--window", wid, a["x1"], a["y"], "mousedown", 1, "sleep", 0.1]
        for x in steps:
            args += ["mousemove", "--window", wid, x, a["y"], "sleep", 0.05]
        result = xdo(*args, "mouseup", 1)
    return None if result == 0 else f"xdotool: {result}"


class Monkey:
    def __init__(self, args: argparse.Namespace):
        self.args = args
        self.out = args.out
        os.makedirs(self.out, exist_ok=True)
        self.replayed = []
        if args.replay:
            with open(args.replay) as f:
                self.replayed = [json.loads(line) for line in f if line.strip()]
        for name in os.listdir(self.out):
            if re.fullmatch(r"program-\d+\.log|actions\.jsonl|FAILED|failure\.png|opened", name):
                os.remove(os.path.join(self.out, name))
        self.screen = Screen()
        isolate = subprocess.run(["unshare", "--net", "true"], capture_output=True).returncode == 0
        self.program = Program(os.path.abspath(args.program), self.out, isolate)
        self.actions = 0
        self.skipped = 0
        self.log = open(os.path.join(self.out, "actions.jsonl"), "w")
        self.note({"seed": args.seed, "replay": args.replay, "network": "none" if isolate else "host"})

    def note(self, entry: dict) -> None:
        self.log.write(json.dumps(entry) + "\n")
        self.log.flush()

    def ended(self) -> bool:
        """Whether the program has ended; fails when it ended badly."""
        p = self.program
        if p.proc is None:
            return True
        status = p.proc.poll()
        if status is None:
            return False
        self.check_output()
        if status != 0:
            how = f"signal {-status}" if status < 0 else f"status {status}"
            raise Failure(f"the program ended with {how}")
        return True

    def ensure_running(self) -> None:
        """Starts the program when it is not running; fails when it ended badly."""
        p = self.program
        if not self.ended():
            return
        p.start()
        self.note({"start": p.starts, "after": self.actions})

    def check_output(self) -> None:
        report = self.program.sanitizer_report()
        if report:
            source = "Wine's crash report" if UNDER_WINE else "sanitizer report"
            raise Failure(f"{source} in the program's output: {report}")

    def visible(self) -> list[tuple[str, int, str, int, int]]:
        """The program's windows; fails when it shows none for too long."""
        p = self.program
        wins = self.screen.windows(p.proc.pid)
        now = time.monotonic()
        if wins:
            p.last_window = now
        elif p.last_window is None and now - p.started > FIRST_WINDOW_SECONDS:
            raise Failure(f"the program showed no window within {FIRST_WINDOW_SECONDS} s")
        elif p.last_window is not None and now - p.last_window > NO_WINDOW_SECONDS:
            raise Failure(f"the program runs on with no window for {NO_WINDOW_SECONDS} s")
        return wins

    def check_answers(self) -> None:
        """Fails when the running program does not answer a ping for HANG_SECONDS. Qt answers
        _NET_WM_PING from the event loop of the user-interface thread, the nested loop of a
        message box included, so an answer means the program still handles user input."""
        p = self.program
        end = time.monotonic() + HANG_SECONDS
        while time.monotonic() < end:
            if p.proc.poll() is not None:
                return
            wins = self.screen.windows(p.proc.pid)
            if not wins:
                return
            token = self.screen.ping(wins[0][1])
            if self.screen.answered(token, min(1.0, end - time.monotonic())):
                return
        if p.proc.poll() is None:
            raise Failure(f"the program did not answer for {HANG_SECONDS} s")

    def step(self, action: dict) -> None:
        """Performs `action` (a log entry) once a window of its kind shows; notes it."""
        kind = action["win"]
        deadline = time.monotonic() + (10 if self.args.replay else 0)
        while True:
            wins = self.visible()
            match = [w for w in wins if w[0] == kind]
            if match or time.monotonic() >= deadline:
                break
            time.sleep(0.2)
            self.ensure_running()
        self.actions += 1
        entry = dict(action, n=self.actions, t=round(time.monotonic() - self.began, 1))
        if not match:
            entry["skipped"] = "no such window"
            self.skipped += 1
        else:
            if kind == "msgbox":
                entry["title"] = match[0][2]
            problem = perform(action, match[0][1], self.screen)
            if problem:
                entry["problem"] = problem
        self.note(entry)
        time.sleep(0.15)
        self.check_output()
        self.check_answers()

    def run(self) -> int:
        self.began = time.monotonic()
        end = self.began + self.args.seconds
        try:
            if self.args.replay:
                for e in self.replayed:
                    if "do" in e:
                        self.ensure_running()
                        self.step(replayed(e))
            else:
                while time.monotonic() < end:
                    self.ensure_running()
                    wins = self.visible()
                    if not wins:
                        time.sleep(0.2)
                        continue
                    self.step(choose(random.Random(f"{self.args.seed}:{self.actions}"), wins))
            # A program that ends after the last action is given the time to end.
            for _ in range(20 if self.args.replay else 1):
                if self.ended():
                    break
                time.sleep(0.5)
            self.check_output()
        except Failure as f:
            return self.failed(str(f))
        finally:
            self.program.stop()
        self.summary("passed")
        return 0

    def failed(self, reason: str) -> int:
        subprocess.run(["import", "-window", "root", os.path.join(self.out, "failure.png")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)
        with open(os.path.join(self.out, "FAILED"), "w") as f:
            f.write(f"{reason}\nseed {self.args.seed}\n")
        print(f"FAILED: {reason}")
        print(f"--- last actions ({self.out}/actions.jsonl)")
        with open(os.path.join(self.out, "actions.jsonl")) as f:
            print("".join(f.readlines()[-12:]), end="")
        print(f"--- program output ({self.program.log_name})")
        with open(self.program.log_name, errors="replace") as f:
            print(f.read()[-6000:], end="")
        print(f"--- seed {self.args.seed}; replay with: tests/e2e/monkey.sh {self.program.path} "
              f"OUT --replay {self.out}/actions.jsonl")
        self.summary("failed")
        return 1

    def summary(self, verdict: str) -> None:
        jobs = os.path.join(self.out, "jobs")
        printed = len(os.listdir(jobs)) if os.path.isdir(jobs) else 0
        print(f"monkey {verdict}: seed {self.args.seed}, {self.actions} actions "
              f"({self.skipped} skipped), {self.program.starts} program starts, "
              f"{printed} pages printed, {time.monotonic() - self.began:.0f} s")


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("program")
    ap.add_argument("--seconds", type=float, default=600)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--replay", metavar="LOG", help="perform the actions of a log again")
    ap.add_argument("--out", required=True, help="folder for the action log and the program's output")
    args = ap.parse_args()
    global LAYOUT, UNDER_WINE
    UNDER_WINE = args.program.endswith(".exe")
    try:
        LAYOUT = Layout.for_program(args.program)
    except LayoutError as e:
        print(f"FAILED: {e}")
        return 1
    if args.replay:
        with open(args.replay) as f:
            args.seed = json.loads(f.readline()).get("seed")
    elif args.seed is None:
        args.seed = int.from_bytes(os.urandom(4), "little")
    return Monkey(args).run()


if __name__ == "__main__":
    sys.exit(main())
