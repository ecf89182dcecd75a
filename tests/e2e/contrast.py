"""Measures from a screenshot of one of the program's windows how well its texts stand out.

    python3 contrast.py LAYOUT WINDOW SHOT.ppm [CONTROL...]

For every control of WINDOW (as the layout file places it) that shows a caption, and for each
CONTROL named (the lines of a canvas, a document, a box filled since the window opened), the
pixels inside it are split into what lies behind the text, the colour most of them have, and
the text, the pixel that stands out most from it; their contrast ratio as WCAG 2 counts it must
be at least 4.5:1. Prints each control that falls short and the window's lowest ratio; exits 1
when one falls short. The screenshot is
a binary PPM (P6) of the window's client area. Plain Python 3.
"""

import argparse
import json
import sys
from collections import Counter

MINIMUM = 4.5
# What is left out at a control's edges: a button's or a box's frame, a document's frame and
# the scroll bars at its right and bottom.
FRAMED = {"QPushButton": 3, "QLineEdit": 3}
DOCUMENT = "numora::DocumentView"
SCROLLBAR = 20
# An option's round mark at its left is not its text.
OPTIONS = ("numora::OptionButton", "QRadioButton")
MARK = 20
# A frame's caption is set into its top line from 8 px on; the controls' font averages 5 px a
# character.
FRAME = "numora::FrameBox"
CAPTION_LEFT, CAPTION_HEIGHT, CHARACTER = 10, 14, 5


Rectangle = tuple[int, int, int, int]  # left, top, width, height
Shot = tuple[int, int, bytes]  # width, height, RGB pixels


def read_ppm(path: str) -> Shot:
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height * 3]


def luminance(rgb: tuple[int, int, int]) -> float:
    def linear(v):
        s = v / 255
        return s / 12.92 if s <= 0.04045 else ((s + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def ratio(a: tuple[int, int, int], b: tuple[int, int, int]) -> float:
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def inside(rect: Rectangle, col: int, row: int) -> bool:
    x, y, w, h = rect
    return x <= col < x + w and y <= row < y + h


def contains(outer: Rectangle, inner: Rectangle) -> bool:
    return (outer[0] <= inner[0] and outer[1] <= inner[1]
            and inner[0] + inner[2] <= outer[0] + outer[2] and inner[1] + inner[3] <= outer[1] + outer[3])


def overlaps(a: Rectangle, b: Rectangle) -> bool:
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def measure(shot: Shot, x: int, y: int, w: int, h: int, above: list[Rectangle]) -> float | None:
    width, height, pixels = shot
    colours = []
    for row in range(max(0, y), min(height, y + h)):
        for col in range(max(0, x), min(width, x + w)):
            if any(inside(r, col, row) for r in above):
                continue
            i = (row * width + col) * 3
            colours.append(tuple(pixels[i:i + 3]))
    if not colours:
        return None
    behind = Counter(colours).most_common(1)[0][0]
    lb = luminance(behind)
    text = max(colours, key=lambda c: abs(luminance(c) - lb))
    return ratio(text, behind)


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("layout", help="the layout file the build wrote")
    parser.add_argument("window", help="the window's name")
    parser.add_argument("shot", help="a binary PPM of the window's client area")
    parser.add_argument("extra", nargs="*", metavar="control",
                        help="a control measured although it has no caption")
    args = parser.parse_args(argv)
    window_name, extra = args.window, args.extra
    with open(args.layout, encoding="utf-8") as f:
        window = json.load(f)["windows"][window_name]
    shot = read_ppm(args.shot)
    failed = False
    lowest = None
    shown = {name: c for name, c in window["controls"].items() if c.get("shown", True)}
    rects = {name: (c["x"], c["y"], c["width"], c["height"]) for name, c in shown.items()}
    for name, c in sorted(shown.items()):
        if not c.get("caption", "").strip() and name not in extra:
            continue
        inset = FRAMED.get(c["class"], 3 if c["class"] == DOCUMENT else 1)
        x, y, w, h = c["x"] + inset, c["y"] + inset, c["width"] - 2 * inset, c["height"] - 2 * inset
        if c["class"] == DOCUMENT:
            w, h = w - SCROLLBAR, h - SCROLLBAR
        elif c["class"] in OPTIONS:
            x, w = x + MARK, w - MARK
        elif c["class"] == FRAME:
            x, y = c["x"] + CAPTION_LEFT, c["y"]
            w, h = min(c["width"] - 2 * CAPTION_LEFT, CHARACTER * len(c["caption"])), CAPTION_HEIGHT
        # Other controls drawn over this one (a button on a canvas, the options in a frame) are
        # left out; those it lies on (its frame, the window's picture) are not.
        mine = rects[name]
        above = [r for other, r in rects.items() if other != name and not contains(r, mine)
                 and overlaps(r, mine)]
        r = measure(shot, x, y, w, h, above)
        if r is None:
            continue
        if r < MINIMUM:
            failed = True
            print(f"{window_name} {name}: {r:.1f}:1, below {MINIMUM}:1")
        if lowest is None or r < lowest[0]:
            lowest = (r, name)
    if lowest:
        print(f"{window_name}: lowest {lowest[0]:.1f}:1 ({lowest[1]})")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
