#!/usr/bin/env python3
"""Writes a Windows icon file (.ico) holding the given PNG renderings, each stored as PNG
(as Windows Vista and later read them), the largest last."""
import argparse
import struct
from pathlib import Path


def png_size(data: bytes) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("pngs", type=Path, nargs="+")
    args = parser.parse_args()

    images = [p.read_bytes() for p in args.pngs]
    images.sort(key=lambda data: png_size(data)[0])
    header = struct.pack("<HHH", 0, 1, len(images))
    directory = b""
    offset = len(header) + 16 * len(images)
    for data in images:
        width, height = png_size(data)
        # 0 stands for 256 pixels.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                                 len(data), offset)
        offset += len(data)
    args.output.write_bytes(header + directory + b"".join(images))


if __name__ == "__main__":
    main()
