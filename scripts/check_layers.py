#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that every #include between the game's subsystem folders points down.

The layers, lowest first, are the ones game/README.md describes. A file may include files of its
own layer or of any lower one; an include that reaches a higher layer is reported with its file and
line. The engine may include nothing of the game, and the game nothing of the scene content.

Usage: check_layers.py [ROOT]   (ROOT defaults to the repository holding this script)
"""
import os
import re
import sys

# Folder -> rank; a subfolder listed here is a layer of its own (the longest prefix wins).
LAYERS = {
    "game/foundation": 0,
    "game/progress": 1,
    "game/audio": 2,
    "game/localization": 2,
    "game/battle_ui/pop": 2,
    "game/services": 3,
    "game/battle": 4,
    "game/player": 4,
    "game/enemies": 4,
    "game/battle_ui": 5,
    "game/screens": 6,
    "game/foundation/boot": 7,
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    best = None
    for folder in LAYERS:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def check(root):
    problems = []
    for top in ("engine", "game"):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp", ".inl")):
                    continue
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, encoding="utf-8") as f:
                    for lineno, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m:
                            problem = judge(rel, m.group(1))
                            if problem:
                                problems.append(f"{rel}:{lineno}: {problem}")
    return problems


def judge(source, target):
    if source.startswith("engine/"):
        if target.startswith(("game/", "content/")):
            return f'the engine includes "{target}"'
        return None
    if target.startswith("content/"):
        return f'the game includes scene content "{target}"'
    if not target.startswith("game/"):
        return None
    src_layer = layer_of(source)
    dst_layer = layer_of(target)
    if src_layer is None:
        return f"{source} lies in no declared layer (add its folder to scripts/check_layers.py and game/README.md)"
    if dst_layer is None:
        return f'"{target}" lies in no declared layer'
    if LAYERS[dst_layer] > LAYERS[src_layer]:
        return (f'"{target}" points the wrong way: {dst_layer} sits above {src_layer}; '
                "reach it through an event or an interface declared below")
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check(os.path.abspath(root))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) point the wrong way", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
