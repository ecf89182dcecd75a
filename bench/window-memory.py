#!/usr/bin/python3
"""The session of bench/window-memory.sh, on the X display it set up: starts the program, clicks
the help window's flags and opens and closes its windows by their names, and prints the
program's resident memory before and after.

    window-memory.py PROGRAM FLAG_CLICKS OPENINGS WINDOWS...

WINDOWS are some of: help video about odds settings. Prints "BEFORE AFTER" in KiB; a window
that does not open or close, or a control that cannot be pressed, ends it with status 1 and
the name.
"""

import argparse
import os
import subprocess
import sys
import time

from driver.layout import Layout, LayoutError
from driver.x11 import X11Driver

FLAGS = ("picFRA", "PicUS", "picCAN", "PicITA", "picSPA", "PicUK", "picGER")


class Session:
    def __init__(self, program):
        self.drive = X11Driver(Layout.for_program(program))
        self.app = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                    env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
        try:
            splash = self.drive.window("frmSplash")
            subprocess.run(["xdotool", "key", "--window", str(splash), "space"], stderr=subprocess.DEVNULL)
            subprocess.run(["xdotool", "keyup", "space"], stderr=subprocess.DEVNULL)  # as skip_splash
        except LayoutError:
            pass
        self.drive.window("frm649sw_1")
        self.press("frm649sw_1", "cmd649")  # the entry screen stays open, for its Odds button
        self.drive.window("Frm649sw_buttons")

    def rss(self):
        with open(f"/proc/{self.app.pid}/status") as status:
            return next(int(line.split()[1]) for line in status if line.startswith("VmRSS"))

    def press(self, window, control):
        """Raises the window (the entry screen opens over the main window) and clicks the control."""
        wid = self.drive.window(window)
        subprocess.run(["xdotool", "windowactivate", "--sync", str(wid)], check=True)
        self.drive.click(window, control, wid=wid)

    def close(self, window):
        """Closes the window through the window manager, as its close box does."""
        wid = self.drive.window(window)
        subprocess.run(["xdotool", "windowactivate", "--sync", str(wid), "key", "--clearmodifiers",
                        "alt+F4"], check=True)
        self.drive.gone(window)

    def opening(self, window, control, opened):
        self.press(window, control)
        self.drive.window(opened)

    def flag_clicks(self, count):
        self.opening("frm649sw_1", "CmdHlp", "FrmRtfHlp")
        for i in range(count):
            self.press("FrmRtfHlp", FLAGS[i % len(FLAGS)])
            time.sleep(0.1)
        self.close("FrmRtfHlp")

    def round(self, count, windows):
        """`count` openings and closings of every window asked for."""
        for _ in range(count if "help" in windows else 0):
            self.opening("frm649sw_1", "CmdHlp", "FrmRtfHlp")
            self.close("FrmRtfHlp")
        self.opening("frm649sw_1", "CmdHlp", "FrmRtfHlp")
        for _ in range(count if "video" in windows else 0):
            self.opening("FrmRtfHlp", "imgFilm", "frm649Video")
            self.close("frm649Video")
        self.close("FrmRtfHlp")
        for _ in range(count if "about" in windows else 0):
            self.opening("frm649sw_1", "cmdAbout", "frmNumora_About")
            self.opening("frmNumora_About", "btnUela", "rtfLic")
            self.close("rtfLic")
            self.close("frmNumora_About")
        for _ in range(count if "odds" in windows else 0):
            self.opening("Frm649sw_buttons", "cmd649Odds", "frmOddsLott")
            self.close("frmOddsLott")
        for _ in range(count if "settings" in windows else 0):
            self.opening("frm649sw_1", "btnCst", "frmLottSet")
            self.close("frmLottSet")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("clicks", type=int, metavar="FLAG_CLICKS")
    parser.add_argument("openings", type=int, metavar="OPENINGS")
    parser.add_argument("windows", nargs="*", metavar="WINDOW",
                        choices=("help", "video", "about", "odds", "settings"))
    args = parser.parse_args()
    session = None
    try:
        session = Session(args.program)
        # Warm-up: every window once, every flag once, so that what a first opening loads once
        # (libraries, fonts, pictures) is not counted as growth.
        session.round(1, ("help", "video", "about", "odds", "settings"))
        session.flag_clicks(len(FLAGS))
        time.sleep(1)
        before = session.rss()
        session.flag_clicks(args.clicks)
        session.round(args.openings, args.windows)
        time.sleep(1)
        print(before, session.rss())
        return 0
    except LayoutError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    finally:
        if session and session.app.poll() is None:
            session.app.kill()
            session.app.wait()


if __name__ == "__main__":
    sys.exit(main())
