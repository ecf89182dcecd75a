#!/usr/bin/env python3
"""Writes Numora's documents as RTF: the user guide in five languages and the
end-user licence agreement.

    python3 assets/docs/make-docs.py            # writes into assets/docs/
    python3 assets/docs/make-docs.py --out DIR  # writes into DIR instead
    python3 assets/docs/make-docs.py --check    # fails if a document there is not what its
                                                # texts, pictures and share table make

Inputs, beside this script:
  guide/LANG.txt                   the guide's text in each language (en, fr, de, it, es)
  agreement.txt                    the agreement's text
  pictures/LANG/main-window.png    the main window in the guide's language (a placeholder is
  pictures/LANG/selections-649.png the 6/49 selection screen   drawn where one is missing)
  share-table.json          slider percent "0".."90" -> expected share of lucky numbers
                            in a 6/49 ticket with six lucky numbers, as a fraction
                            ("6/49", 0.1224..., [6, 49] or {"numerator": 6, "denominator": 49});
                            rounded stand-in values are used if it is missing

Standard library only. The output depends on nothing but these inputs, so running
the script twice gives the same bytes.

The text files: a header of fields (file: the RTF written, langid: its Windows language id,
doctitle:, and in a guide percent: the format of a share, {whole} and {tenth}), then blocks,
each starting at the line's start with its kind and a colon; an indented line continues the
text before it, joined with one space; lines starting with # are comments.
  title: / sub: / h: / p: / end:    title, subtitle, heading, paragraph, closing line
  ul:                               a bullet list, one "- " line per item
  ex: exact program text            shown bold and unchanged
  pic: FILE | caption               one of the pictures above
  share0: sentence with {share0}    added to the paragraph before it only if the share at 0
                                    is above 0
  table: slider header | share header   the share table
Every guide has the same blocks in the same order (checked); only the words differ. Program
strings quoted in the text ("Entry of Draws done", button captions in each interface language)
are those the program shows. The agreement has p: h: and end: blocks.

Text markup:
  **bold**   bold run inside body text
  ~          no-break space
  '          typographic apostrophe (except in the exact program strings of 'ex' blocks)
French prose also gets no-break spaces before ; : ? ! >> and after <<.
"""

import argparse
import binascii
import json
import math
import struct
import sys
import zlib
from fractions import Fraction
from pathlib import Path

HERE = Path(__file__).resolve().parent
TWIPS_PER_PIXEL = 15
SLIDER_STEPS = [str(p) for p in range(0, 100, 10)]

# Rounded stand-ins, used only when share-table.json is missing.
FALLBACK_SHARES = {
    "0": "0.122", "10": "0.183", "20": "0.277", "30": "0.350", "40": "0.425",
    "50": "0.498", "60": "0.571", "70": "0.651", "80": "0.739", "90": "0.844",
}

# Each guide's own pictures, grabbed by scripts/grab-guide-pictures.sh with the guide's language
# applied; sizes of the placeholders drawn where one is missing.
PICTURES = {
    "main-window.png": (330, 353),
    "selections-649.png": (267, 254),
}


def warn(msg: str) -> None:
    print("make-docs: " + msg, file=sys.stderr)


# ---------------------------------------------------------------------------
# Pictures

def png_size(data: bytes) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    if width == 0 or height == 0:
        raise ValueError("PNG with an empty image")
    return width, height


def png_chunk(kind: bytes, payload: bytes) -> bytes:
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def placeholder_png(width: int, height: int) -> bytes:
    """A light window-shaped rectangle: grey border, dark blue title bar."""
    border, title_h = 2, 22
    rows = []
    for y in range(height):
        row = bytearray(b"\x00")  # filter type: none
        for x in range(width):
            if x < border or y < border or x >= width - border or y >= height - border:
                px = (96, 96, 96)
            elif y < title_h:
                px = (0, 0, 128)
            else:
                px = (236, 236, 236)
            row += bytes(px)
        rows.append(bytes(row))
    raw = b"".join(rows)
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + png_chunk(b"IDAT", zlib.compress(raw, 9))
            + png_chunk(b"IEND", b""))


def load_picture(lang: str, name: str) -> bytes:
    path = HERE / "pictures" / lang / name
    if path.exists():
        data = path.read_bytes()
        png_size(data)
        return data
    width, height = PICTURES[name]
    warn("%s is missing; using a %dx%d placeholder" % (path, width, height))
    return placeholder_png(width, height)


# ---------------------------------------------------------------------------
# Share table

def to_fraction(value: object) -> Fraction:
    if isinstance(value, bool):
        raise ValueError("not a number: %r" % (value,))
    if isinstance(value, int):
        return Fraction(value)
    if isinstance(value, float):
        return Fraction(repr(value))
    if isinstance(value, str):
        return Fraction(value.strip())
    if isinstance(value, list) and len(value) == 2:
        return Fraction(int(value[0]), int(value[1]))
    if isinstance(value, dict):
        for num, den in (("numerator", "denominator"), ("num", "den")):
            if num in value and den in value:
                return Fraction(int(value[num]), int(value[den]))
    raise ValueError("not a fraction: %r" % (value,))


def load_shares() -> dict[str, Fraction]:
    path = HERE / "share-table.json"
    if path.exists():
        table = json.loads(path.read_text(encoding="utf-8"))
        source = str(path)
    else:
        warn("%s is missing; using rounded stand-in values" % path)
        table = FALLBACK_SHARES
        source = "stand-in values"
    if not isinstance(table, dict) or sorted(table, key=int) != SLIDER_STEPS:
        raise ValueError("%s: expected the keys %s" % (source, ", ".join(SLIDER_STEPS)))
    shares = {}
    for key in SLIDER_STEPS:
        share = to_fraction(table[key])
        if not 0 <= share <= 1:
            raise ValueError("%s: share for %s is outside 0..1" % (source, key))
        shares[key] = share
    return shares


def tenths_of_percent(share: Fraction) -> int:
    """Share as a whole number of tenths of a percent, halves rounded up."""
    return math.floor(share * 1000 + Fraction(1, 2))


# ---------------------------------------------------------------------------
# RTF writing

def rtf_text(text: str) -> str:
    """Escapes text for RTF; non-ASCII characters as \\'hh in code page 1252."""
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ch == "\t":
            out.append("\\tab ")
        elif ch == "\n":
            out.append("\\line ")
        elif 32 <= code < 127:
            out.append(ch)
        else:
            try:
                byte = ch.encode("cp1252")
            except UnicodeEncodeError:
                raise ValueError("character %r (U+%04X) is not in code page 1252" % (ch, code))
            out.append("\\'%02x" % byte[0])
    return "".join(out)


def rich(text: str) -> str:
    """Body text with **bold** runs."""
    parts = text.split("**")
    if len(parts) % 2 == 0:
        raise ValueError("unbalanced ** in: " + text)
    out = []
    for i, part in enumerate(parts):
        if not part:
            continue
        out.append(("{\\b %s}" if i % 2 else "%s") % rtf_text(part))
    return "".join(out)


def prose(text: str, lang: str) -> str:
    """Text with the markup's apostrophes and no-break spaces, and French spacing."""
    text = text.replace("'", "\u2019").replace("~", "\u00a0")
    if lang == "fr":
        for mark in ";:?!\u00bb":
            text = text.replace(" " + mark, "\u00a0" + mark)
        text = text.replace("\u00ab ", "\u00ab\u00a0")
    return text


class Rtf:
    # colour 1 black (body), 2 dark blue (headings)
    HEAD = ("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang%(lang)d"
            "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
            "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue128;}\n"
            "{\\info{\\title %(title)s}{\\author Corvane Software}{\\company Corvane Software}}\n"
            "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440"
            "\\viewkind4\\uc1\\widowctrl\n")

    def __init__(self, title: str, langid: int) -> None:
        self.langid = langid
        self.parts = [self.HEAD % {"lang": langid, "title": rtf_text(title)}]

    def char(self, size: int = 20, colour: int = 1, extra: str = "") -> str:
        return "\\plain\\f0\\fs%d\\cf%d\\lang%d%s " % (size, colour, self.langid, extra)

    def para(self, fmt: str, body: str, size: int = 20, colour: int = 1, extra: str = "") -> None:
        self.parts.append("\\pard%s%s%s\\par\n" % (fmt, self.char(size, colour, extra), body))

    def title(self, text: str) -> None:
        self.para("\\qc\\sa60", rtf_text(text), size=40, colour=2, extra="\\b")

    def subtitle(self, text: str) -> None:
        self.para("\\qc\\sa240", rtf_text(text), size=22, extra="\\b")

    def heading(self, text: str) -> None:
        self.para("\\keepn\\sb240\\sa80", rtf_text("* " + text), size=24, colour=2, extra="\\b")

    def body(self, text: str) -> None:
        self.para("\\sa120", rich(text))

    def bullets(self, items: list[str]) -> None:
        for item in items:
            self.para("\\fi-240\\li360\\tx360\\sa60", "\\'95\\tab " + rich(item))
        self.parts[-1] = self.parts[-1].replace("\\sa60", "\\sa120", 1)

    def example(self, text: str) -> None:
        self.para("\\li360\\sa60", rtf_text(text), extra="\\b")

    def picture(self, png: bytes, caption: str) -> None:
        width, height = png_size(png)
        hexdata = binascii.hexlify(png).decode("ascii")
        lines = "\n".join(hexdata[i:i + 128] for i in range(0, len(hexdata), 128))
        pict = ("{\\pict\\pngblip\\picw%d\\pich%d\\picwgoal%d\\pichgoal%d\n%s}"
                % (width, height, width * TWIPS_PER_PIXEL, height * TWIPS_PER_PIXEL, lines))
        self.parts.append("\\pard\\keepn\\qc\\sb120\\sa60%s%s\\par\n" % (self.char(), pict))
        self.para("\\qc\\sa200", rtf_text(caption), size=18, extra="\\i")

    def table(self, rows: list[list[str]], widths: list[int]) -> None:
        """rows: lists of cell texts; the first row is the header (bold)."""
        border = "".join("\\clbrdr%s\\brdrs\\brdrw10" % side for side in "tlbr")
        for r, row in enumerate(rows):
            x, cells = 0, []
            for width in widths:
                x += width
                cells.append("\\clvertalc%s\\cellx%d" % (border, x))
            out = ["\\trowd\\trgaph108\\trqc\\trkeep" + ("\\trhdr" if r == 0 else "") + "".join(cells) + "\n"]
            for text in row:
                out.append("\\pard\\intbl\\qc%s%s\\cell\n"
                           % (self.char(extra="\\b" if r == 0 else ""), rtf_text(text)))
            out.append("\\row\n")
            self.parts.append("".join(out))
        self.parts.append("\\pard\\sa120%s\\par\n" % self.char())

    def closing(self, text: str) -> None:
        self.para("\\qc\\sb360\\sa120", rtf_text(text), extra="\\i")

    def data(self) -> bytes:
        text = "".join(self.parts) + "}\n"
        return text.encode("ascii")


# ---------------------------------------------------------------------------
# The texts, one file per document: guide/LANG.txt and agreement.txt.

GUIDE_LANGUAGES = ("en", "fr", "de", "it", "es")
HEADER_FIELDS = ("file", "langid", "doctitle", "percent")
TEXT_BLOCKS = ("title", "sub", "h", "p", "ex", "share0", "end")
PAIR_BLOCKS = ("pic", "table")


def read_document(path: Path) -> dict:
    """Reads a document's header fields and its blocks, as tuples like ("p", text),
    ("ul", [item, ...]), ("pic", file, caption) or ("table", header, header)."""
    doc: dict = {"blocks": []}
    blocks = doc["blocks"]
    pieces = None  # the text being read, a list of its lines

    def fail(number: int, message: str) -> ValueError:
        return ValueError("%s:%d: %s" % (path, number, message))

    def finish() -> None:
        if pieces is None:
            return
        text = " ".join(pieces)
        kind = blocks[-1][0]
        if kind == "ul":
            blocks[-1][1].append(text)
        elif kind in PAIR_BLOCKS:
            first, sep, second = text.partition(" | ")
            if not sep:
                raise ValueError("%s: a %s block needs two texts apart by ' | '" % (path, kind))
            blocks[-1] = (kind, first, second)
        else:
            blocks[-1] = (kind, text)

    lines = path.read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(lines, 1):
        line = line.rstrip(" \t")
        if not line or line.startswith("#"):
            continue
        if line[0] in " \t":
            if pieces is None:
                raise fail(number, "a continued line with nothing before it")
            pieces.append(line.lstrip(" \t"))
            continue
        finish()
        pieces = None
        if line.startswith("- "):
            if not blocks or blocks[-1][0] != "ul":
                raise fail(number, "a list item outside a 'ul:' block")
            pieces = [line[2:]]
            continue
        key, sep, value = line.partition(":")
        value = value.lstrip(" ")
        if not sep:
            raise fail(number, "expected 'kind: text'")
        if key in HEADER_FIELDS:
            if blocks:
                raise fail(number, "%s belongs before the first block" % key)
            doc[key] = int(value) if key == "langid" else value
        elif key == "ul":
            if value:
                raise fail(number, "a 'ul:' block holds '- ' items on the lines below it")
            blocks.append(("ul", []))
        elif key in TEXT_BLOCKS or key in PAIR_BLOCKS:
            blocks.append((key,))
            pieces = [value]
        else:
            raise fail(number, "unknown block %r" % key)
    finish()
    for field in ("file", "langid", "doctitle"):
        if field not in doc:
            raise ValueError("%s: no %s field" % (path, field))
    return doc


def read_guides() -> dict[str, dict]:
    guides = {lang: read_document(HERE / "guide" / (lang + ".txt")) for lang in GUIDE_LANGUAGES}
    for lang, guide in guides.items():
        if "percent" not in guide:
            raise ValueError("the %s guide has no percent field" % lang)
    return guides


# ---------------------------------------------------------------------------

def check_same_structure(guides: dict[str, dict]) -> None:
    """All guides must carry the same blocks in the same order as the English one."""
    def shape(blocks):
        out = []
        for block in blocks:
            kind = block[0]
            if kind == "ul":
                out.append(("ul", len(block[1])))
            elif kind in ("pic", "ex"):
                out.append(block[:2])
            else:
                out.append((kind,))
        return out

    reference = shape(guides["en"]["blocks"])
    for lang, guide in guides.items():
        if shape(guide["blocks"]) != reference:
            raise ValueError("the %s guide's blocks differ from the English guide's" % lang)


def build_guide(lang: str, guide: dict, pictures: dict[str, bytes],
                shares: dict[str, Fraction]) -> bytes:
    def percent(share):
        tenths = tenths_of_percent(share)
        return prose(guide["percent"].format(whole=tenths // 10, tenth=tenths % 10), lang)

    # The share0 sentence joins the paragraph before it, when it applies.
    blocks = []
    for block in guide["blocks"]:
        if block[0] != "share0":
            blocks.append(block)
        elif shares["0"] > 0:
            if blocks[-1][0] != "p":
                raise ValueError("a share0 block must follow a paragraph")
            sentence = block[1].replace("{share0}", percent(shares["0"]))
            blocks[-1] = ("p", blocks[-1][1] + " " + sentence)

    doc = Rtf(prose(guide["doctitle"], lang), guide["langid"])
    for block in blocks:
        kind = block[0]
        if kind == "title":
            doc.title(block[1])
        elif kind == "sub":
            doc.subtitle(block[1])
        elif kind == "h":
            doc.heading(prose(block[1], lang))
        elif kind == "p":
            doc.body(prose(block[1], lang))
        elif kind == "ul":
            doc.bullets([prose(item, lang) for item in block[1]])
        elif kind == "ex":
            doc.example(block[1])
        elif kind == "pic":
            doc.picture(pictures[block[1]], prose(block[2], lang))
        elif kind == "table":
            rows = [[prose(block[1], lang), prose(block[2], lang)]]
            rows += [[key, percent(shares[key])] for key in SLIDER_STEPS]
            doc.table(rows, [1300, 3700])
        elif kind == "end":
            doc.closing(prose(block[1], lang))
        else:
            raise ValueError("unknown block " + kind)
    return doc.data()


def build_agreement(agreement: dict) -> bytes:
    """The agreement: an introduction, numbered sections (a heading and a paragraph each) and a
    closing line."""
    doc = Rtf(agreement["doctitle"], agreement["langid"])
    doc.title("Numora")
    doc.para("\\qc\\sa240", rtf_text(agreement["doctitle"]), size=26, colour=2, extra="\\b")
    for block in agreement["blocks"]:
        kind, text = block
        if kind == "p":
            doc.body(prose(text, "en"))
        elif kind == "h":
            doc.para("\\keepn\\sb160\\sa60", rtf_text(text), size=20, colour=2, extra="\\b")
        elif kind == "end":
            doc.closing(text)
        else:
            raise ValueError("unknown block in the agreement: " + kind)
    return doc.data()


def main() -> None:
    parser = argparse.ArgumentParser(description="Write Numora's RTF documents.")
    parser.add_argument("--out", type=Path, default=HERE, help="output folder (default: %(default)s)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail if a document in the output folder differs")
    args = parser.parse_args()

    guides = read_guides()
    check_same_structure(guides)
    shares = load_shares()
    outputs = {}
    for lang, guide in guides.items():
        pictures = {name: load_picture(lang, name) for name in PICTURES}
        outputs[guide["file"]] = build_guide(lang, guide, pictures, shares)
    agreement = read_document(HERE / "agreement.txt")
    outputs[agreement["file"]] = build_agreement(agreement)

    if args.check:
        stale = [name for name, data in outputs.items()
                 if not (args.out / name).exists() or (args.out / name).read_bytes() != data]
        for name in stale:
            print("%s is not what make-docs.py makes; run it" % (args.out / name), file=sys.stderr)
        sys.exit(1 if stale else 0)

    args.out.mkdir(parents=True, exist_ok=True)
    for name, data in outputs.items():
        (args.out / name).write_bytes(data)
        print("wrote %s (%d bytes)" % (args.out / name, len(data)))


if __name__ == "__main__":
    main()
