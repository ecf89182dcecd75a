#!/usr/bin/python3
"""The library folders keep to their layers.

    layers_test.py SOURCE-DIR

Reads the arrows of cmake/layers.txt and fails, naming file and line, when a library folder's
`#include "folder/..."` reaches a folder its arrows do not (directly or through the arrows of the
folders they reach), when its CMakeLists.txt links such a folder's target, or when an include
reaches a folder its targets do not link, directly or through what they link. The drawing in
README.md must show the same arrows. `#include "numora/..."` names the build's generated headers.
"""

import os
import re
import sys

HEADER_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
LINK_CALL = re.compile(r"target_link_libraries\s*\(([^)]*)\)", re.S)
LINKED = re.compile(r"\b(?:Numora::|numora_)([a-z_]+)\b")
# Targets of a library folder other than the folder's own name.
TARGET_FOLDERS = {"rtf_tokenizer": "rtf", "video_objects": "help", "print_objects": "services"}
GENERATED = "numora"


def read_layers(path):
    """{folder: set of folders it may use directly}, in the file's order."""
    layers = {}
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            folder, sep, uses = line.partition(":")
            if not sep:
                raise SystemExit(f"{path}:{number}: expected 'folder: used folders'")
            layers[folder.strip()] = set(uses.split())
    for folder, uses in layers.items():
        unknown = uses - layers.keys()
        if unknown:
            raise SystemExit(f"{path}: {folder} uses unknown folders {sorted(unknown)}")
    return layers


def reach(graph, start):
    """Every folder reachable from start through graph's arrows, start left out."""
    seen, todo = set(), list(graph.get(start, ()))
    while todo:
        folder = todo.pop()
        if folder not in seen and folder != start:
            seen.add(folder)
            todo.extend(graph.get(folder, ()))
    return seen


def readme_arrows(path):
    """The arrows of README.md's drawing: {folder: set of folders}."""
    arrows = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            match = re.match(r"^(\w+)/\s+──►\s+(.*)$", line.rstrip())
            if match:
                arrows[match[1]] = {name.strip().rstrip("/") for name in match[2].split(",")}
    return arrows


def includes(folder_path):
    """(file, line number, included path) of every quoted include below folder_path."""
    for root, _, files in os.walk(folder_path):
        for name in sorted(files):
            if not name.endswith(HEADER_SUFFIXES):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as file:
                text = file.read()
            for match in INCLUDE.finditer(text):
                yield path, text.count("\n", 0, match.start()) + 1, match[1]


def links(cmake_path, layers):
    """{folder: line} of the library folders the targets of one CMakeLists.txt link."""
    if not os.path.exists(cmake_path):
        return {}
    with open(cmake_path, encoding="utf-8") as file:
        text = file.read()
    found = {}
    for call in LINK_CALL.finditer(text):
        for match in LINKED.finditer(call[1]):
            folder = TARGET_FOLDERS.get(match[1], match[1])
            if folder in layers:
                found.setdefault(folder, text.count("\n", 0, call.start() + match.start(1)) + 1)
    return found


def check(source_dir):
    """The faults found, one sentence each."""
    layers = read_layers(os.path.join(source_dir, "cmake", "layers.txt"))
    faults = []
    drawn = readme_arrows(os.path.join(source_dir, "README.md"))
    for folder in sorted(drawn.keys() | {f for f, uses in layers.items() if uses}):
        if drawn.get(folder, set()) != layers.get(folder, set()):
            faults.append(f"README.md draws {folder}/ ──► {sorted(drawn.get(folder, set()))}, "
                          f"cmake/layers.txt says {sorted(layers.get(folder, set()))}")
    linked = {folder: links(os.path.join(source_dir, folder, "CMakeLists.txt"), layers)
              for folder in layers}
    link_graph = {folder: set(found) - {folder} for folder, found in linked.items()}
    for folder in layers:
        allowed = reach(layers, folder)
        cmake_path = os.path.join(folder, "CMakeLists.txt")
        for target, line in sorted(linked[folder].items()):
            if target != folder and target not in allowed:
                faults.append(f"{cmake_path}:{line}: {folder}/ links {target}/, "
                              f"which its layer may not use")
        reachable_by_links = reach(link_graph, folder)
        for path, line, included in includes(os.path.join(source_dir, folder)):
            if "/" not in included:
                continue
            target = included.split("/", 1)[0]
            where = f"{os.path.relpath(path, source_dir)}:{line}"
            if target in (folder, GENERATED):
                continue
            if target not in layers:
                faults.append(f'{where}: #include "{included}" names no library folder')
            elif target not in allowed:
                faults.append(f'{where}: #include "{included}": {folder}/ may not use {target}/ '
                              f"(it may use {', '.join(sorted(allowed)) or 'nothing'})")
            elif target not in reachable_by_links:
                faults.append(f'{where}: #include "{included}": {folder}/ links nothing of '
                              f"{target}/")
    return faults


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    if faults:
        raise SystemExit(f"{len(faults)} layer fault(s)")
    print("every folder keeps to its layer")


if __name__ == "__main__":
    main()
