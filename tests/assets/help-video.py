#!/usr/bin/env python3
"""The help video as the players meet it: a Microsoft Video 1 AVI (Windows decodes it with its
own codec, GStreamer with libav's) of 676 x 740 frames, at most 15 MB and 150 s, and its chapter
list (written with it by scripts/make-help-video.py) describing this very file and holding the
chapters a user needs.

    help-video.py VIDEO.avi        reads VIDEO.chapters beside it
"""

import argparse
import hashlib
import struct
import sys
from pathlib import Path

MAX_BYTES = 15_000_000
MAX_SECONDS = 150.0
FRAME = (676, 740)

# Chapters the video must have, by a word of their title, and a caption one of them must show.
REQUIRED_CHAPTERS = ["main window", "lucky numbers", "slider", "Show", "Save as PDF", "Print",
                     "Quick Pick", "Super 7", "odds", "Help", "About Numora",
                     "A lottery of your own", "Close"]
REQUIRED_STEPS = [("A lottery of your own", "Upper balls in lottery=80"),
                  ("Super 7", "Lucky S7 numbers"),
                  ("About Numora", "agreement"),
                  ("Save as PDF", "Enter"),
                  ("Close", "ends Numora")]

failures: list[str] = []


def check(condition: object, message: str) -> bool:
    if not condition:
        failures.append(message)
    return bool(condition)


def avi_header(data: bytes) -> tuple[int, int, int, int, bytes]:
    """(microseconds a frame, frames, width, height, codec) from the AVI's main and stream headers."""
    if data[:4] != b"RIFF" or data[8:12] != b"AVI ":
        raise ValueError("not an AVI file")
    avih = data.find(b"avih")
    strh = data.find(b"strh")
    strf = data.find(b"strf")
    if min(avih, strh, strf) < 0:
        raise ValueError("no AVI headers")
    us, _, _, _, frames, _, _, _, width, height = struct.unpack_from("<10I", data, avih + 8)
    codec = data[strh + 12:strh + 16]
    return us, frames, width, height, codec


def read_chapters(path: Path) -> tuple[float, str, list[tuple[float, str, str]]]:
    """The length, the checksum and the entries (seconds, kind, text) of a chapter list."""
    fields, entries = {}, []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) == 2:
            fields[parts[0]] = parts[1]
        elif len(parts) == 3 and parts[1] in ("chapter", "step"):
            entries.append((float(parts[0]), parts[1], parts[2]))
        else:
            raise ValueError(f"{path.name}:{number}: not understood: {line!r}")
    return float(fields["length"]), fields["sha256"], entries


def main() -> None:
    parser = argparse.ArgumentParser(description="Check the help video and its chapter list.")
    parser.add_argument("video", type=Path, help="the AVI file; its .chapters file lies beside it")
    video = parser.parse_args().video
    data = video.read_bytes()
    us, frames, width, height, codec = avi_header(data)
    seconds = us * frames / 1e6
    check((width, height) == FRAME, f"frames of {width} x {height}, not {FRAME[0]} x {FRAME[1]}")
    check(codec.lower() in (b"msvc", b"cram"), f"codec {codec!r}, not Microsoft Video 1")
    check(len(data) <= MAX_BYTES, f"{len(data)} bytes, more than {MAX_BYTES}")
    check(0 < seconds <= MAX_SECONDS, f"{seconds:.1f} s long, more than {MAX_SECONDS:.0f} s")

    listed = video.with_suffix(".chapters")
    if not check(listed.is_file(), f"no chapter list {listed.name} beside the video"):
        return
    length, digest, entries = read_chapters(listed)
    check(digest == hashlib.sha256(data).hexdigest(),
          f"{listed.name} describes another video (its checksum differs): make them together")
    check(abs(length - seconds) < 0.25, f"{listed.name} gives {length} s, the video runs {seconds:.1f} s")
    starts = [entry[0] for entry in entries]
    check(starts == sorted(starts) and all(0 <= s < seconds for s in starts),
          f"chapter and step starts out of order or beyond the end: {starts}")
    check(entries and entries[0][1] == "chapter", "the video does not open with a chapter")

    chapters: dict[str, list[str]] = {}  # title: captions of its steps
    current = None
    for _, kind, text in entries:
        if kind == "chapter":
            current = chapters.setdefault(text, [])
        elif current is not None:
            current.append(text)
    for title, steps in chapters.items():
        check(steps, f"chapter '{title}' has no step")

    def chapter(word: str) -> str | None:
        return next((t for t in chapters if word.lower() in t.lower()), None)

    for word in REQUIRED_CHAPTERS:
        check(chapter(word), f"no chapter about '{word}' among {list(chapters)}")
    for word, caption in REQUIRED_STEPS:
        title = chapter(word)
        if title:
            check(any(caption in step for step in chapters[title]),
                  f"chapter '{title}' shows no step with '{caption}': {chapters[title]}")


if __name__ == "__main__":
    main()
    for failure in failures:
        print(f"FAILED: {failure}")
    if failures:
        sys.exit(1)
    print("1 passed, 0 failed")
