#!/usr/bin/python3
"""A virtual X display for the scripts that drive the real program: Xvfb on a free display and a
small window manager (openbox) on it. The shell scripts start it through x11-driver.sh
(`x11_session`), the help video's maker from Python:

    session = Session.start("1280x1024", wm_config=plain_titles(work))
    ...                                   # DISPLAY names the new display
    session.stop()

The environment chooses as the shell scripts' callers always have: X11_DISPLAY=:N that display,
else the first free one from X11_FIRST_DISPLAY (80); X11_NO_WM=1 no window manager;
X11_WM_CONFIG=FILE openbox's configuration. From a shell (PYTHONPATH=tools):

    python3 -m driver.session start [SIZE]         starts them, prints the display and their ids
    python3 -m driver.session plain-titles FOLDER  writes that openbox configuration, prints its path
"""

import argparse
import os
import re
import subprocess
import sys
import time
from pathlib import Path


class SessionError(Exception):
    pass


def free_display() -> int:
    """X11_DISPLAY's number, else the first display from X11_FIRST_DISPLAY that no server holds."""
    if os.environ.get("X11_DISPLAY"):
        return int(os.environ["X11_DISPLAY"].lstrip(":"))
    n = int(os.environ.get("X11_FIRST_DISPLAY", "80"))
    while Path(f"/tmp/.X{n}-lock").exists() or Path(f"/tmp/.X11-unix/X{n}").exists():
        n += 1
    return n


def plain_titles(folder: Path) -> Path:
    """A copy of the system's openbox configuration whose title bars show the window's icon,
    title and close button only, as the program's fixed-size windows have, the title in a
    regular weight so that it fits the narrow windows."""
    rc = Path("/etc/xdg/openbox/rc.xml").read_text()
    rc = re.sub(r"<titleLayout>[A-Z]*</titleLayout>", "<titleLayout>NLC</titleLayout>", rc)
    rc = re.sub(r'(<font place="(?:Active|Inactive)Window">.*?)<weight>bold</weight>',
                r"\1<weight>normal</weight>", rc, flags=re.S)
    path = Path(folder) / "openbox-rc.xml"
    path.write_text(rc)
    return path


class Session:
    """Xvfb and the window manager; DISPLAY names the display from `start` on."""

    def __init__(self, display: str, processes: list[subprocess.Popen]):
        self.display = display
        self.processes = processes

    @classmethod
    def start(cls, size: str = "1024x768", wm_config: Path | None = None) -> "Session":
        display = f":{free_display()}"
        os.environ["DISPLAY"] = display
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        session = cls(display, [subprocess.Popen(
            ["Xvfb", display, "-screen", "0", f"{size}x24", "-nolisten", "tcp"], **quiet)])
        for _ in range(50):
            if subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        else:
            session.stop()
            raise SessionError(f"Xvfb did not start on {display}")
        if os.environ.get("X11_NO_WM", "0") != "1":
            config = wm_config or os.environ.get("X11_WM_CONFIG")
            session.processes.append(subprocess.Popen(
                ["openbox", *(["--config-file", str(config)] if config else [])], **quiet))
            time.sleep(0.5)
        return session

    def stop(self) -> None:
        end_processes(self.processes)


def end_processes(processes: list[subprocess.Popen]) -> None:
    """Ends the processes still running, the last started first: asked to end, killed after 5 s."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


def main() -> int:
    parser = argparse.ArgumentParser(description="A virtual X display with a window manager.")
    commands = parser.add_subparsers(dest="command", required=True)
    start = commands.add_parser("start", help="start Xvfb and openbox; print the display and their ids")
    start.add_argument("size", nargs="?", default="1024x768", help="WIDTHxHEIGHT (1024x768)")
    titles = commands.add_parser("plain-titles", help="write openbox's plain-titles configuration")
    titles.add_argument("folder", type=Path)
    args = parser.parse_args()
    if args.command == "plain-titles":
        print(plain_titles(args.folder))
        return 0
    try:
        session = Session.start(args.size)
    except SessionError as e:
        print(f"session: {e}", file=sys.stderr)
        return 1
    print(session.display, *(process.pid for process in session.processes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
