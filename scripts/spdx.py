#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks (default) or adds (--fix) the SPDX licence line at the top of every tracked source file:
the first line of C++ and CMake files, the line after the #! line of scripts. Re-runnable."""
import subprocess
import sys
from pathlib import Path

LICENCE = "MIT"
TAG = "SPDX-License-Identifier:"
COMMENT = {".cpp": "//", ".h": "//", ".hpp": "//", ".py": "#", ".sh": "#", ".cmake": "#", ".txt": "#"}


def sources(root):
    listed = subprocess.run(["git", "ls-files", "-z"], cwd=root, check=True, capture_output=True).stdout
    for name in listed.decode().split("\0"):
        p = Path(name)
        if not name or name.startswith("fuzz/corpus/"):
            continue
        if p.suffix == ".txt" and p.name != "CMakeLists.txt":
            continue
        if p.suffix in COMMENT:
            yield p


def fixed(text, comment):
    line = f"{comment} {TAG} {LICENCE}\n"
    lines = text.splitlines(keepends=True)
    at = 1 if lines and lines[0].startswith("#!") else 0
    if len(lines) > at and TAG in lines[at]:
        return text
    lines.insert(at, line)
    return "".join(lines)


def main():
    fix = "--fix" in sys.argv[1:]
    root = Path(__file__).resolve().parent.parent
    missing = []
    for rel in sources(root):
        path = root / rel
        text = path.read_text(encoding="utf-8")
        new = fixed(text, COMMENT[rel.suffix])
        if new != text:
            missing.append(rel)
            if fix:
                path.write_text(new, encoding="utf-8")
    if fix:
        print(f"spdx: added the licence line to {len(missing)} files")
    elif missing:
        for rel in missing:
            print(f"spdx: no licence line: {rel}")
        print("spdx: run scripts/spdx.py --fix", file=sys.stderr)
        return 1
    else:
        print("spdx: every source file carries its licence line")
    return 0


if __name__ == "__main__":
    sys.exit(main())
