#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that only the platform folders use POSIX- or Linux-only headers and calls.

The game, its content and the engine outside engine/app and engine/io must build unchanged for
Android (SDL's android-project), Windows and the desktop, so they reach the operating system only
through SDL, the C++ standard library and the engine. Comments and string literals are ignored;
each finding is reported with its file and line.

With --compile BUILD_DIR it compiles those sources as well, standing for Android (see
compile_check below), with the include paths and defines of BUILD_DIR's compile_commands.json.

Usage: check_portable.py [--compile BUILD_DIR] [ROOT]   (ROOT defaults to the repository holding
this script)
"""
import json
import os
import re
import shlex
import sys

CHECKED = ["engine", "game", "content", "src"]
ALLOWED = ["engine/app", "engine/io"]
# Single files outside those folders that may, each with the reason an Android build is unharmed.
KNOWN = {
    "engine/render/TextRenderer.cpp":
        "fontconfig finds the CJK font on the desktop; an Android build has to leave this lookup "
        "out and name a bundled font file in the font setting (docs/android.md)",
}

HEADERS = re.compile(
    r'^\s*#\s*include\s*<((unistd|pthread|dirent|fcntl|dlfcn|pwd|grp|termios|poll|netdb|spawn|'
    r'syslog|libgen|glob|fnmatch|semaphore|strings|execinfo|malloc|alloca|features)\.h|'
    r'(sys|arpa|netinet|linux|asm|bits|gnu|X11|fontconfig|wayland)/[^>]+)>')

CALLS = [
    "fork", "vfork", "popen", "pclose", "system", "execl", "execlp", "execv", "execvp", "execve",
    "waitpid", "kill", "pipe", "dup", "dup2", "usleep", "sleep", "nanosleep", "getpid", "getppid",
    "getuid", "geteuid", "getpwuid", "readlink", "realpath", "symlink", "mkstemp", "mkdtemp",
    "fsync", "fdatasync", "open", "close", "read", "write", "lseek", "unlink", "rmdir", "chmod",
    "chown", "mmap", "munmap", "dlopen", "dlsym", "dlclose", "sysconf", "setenv", "unsetenv",
    "localtime_r", "gmtime_r", "timegm", "strptime", "strerror_r", "strtok_r", "strcasecmp",
    "strncasecmp", "clock_gettime", "gettimeofday", "opendir", "readdir", "closedir", "isatty",
    "fileno", "signal", "sigaction", "pthread_create", "pthread_self", "getcwd", "chdir",
]
# A plain call: not a member (`.close(`, `->write(`), not qualified (`std::system(` is still
# flagged, `x::open(` is not) and not part of a longer name.
CALL = re.compile(r'(?<![\w.>:])(?:::|std::)?(' + "|".join(CALLS) + r')\s*\(')
# A type word right before the name makes it a declaration of the game's own function
# (`void close();`), not a call; `return close(fd)` is still a call.
DECL = re.compile(r'(?<![\w:])(?!return\b|else\b|co_return\b|co_await\b)[A-Za-z_][\w:<>]*[\s*&]+$')


def strip(text):
    """Blanks comments and string/char literals, keeping line breaks so lines still match."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + (m.group(1) if m else "") + '"', i)
            j = n if end < 0 else end + len(m.group(1) if m else "") + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(" " * (min(j + 1, n) - i))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def check_file(path, rel):
    with open(path, encoding="utf-8", errors="replace") as f:
        raw = f.read()
    problems = []
    for no, line in enumerate(raw.splitlines(), 1):
        m = HEADERS.match(line)
        if m:
            problems.append(f"{rel}:{no}: platform header <{m.group(1)}>")
    for no, line in enumerate(strip(raw).splitlines(), 1):
        if line.lstrip().startswith("#"):
            continue
        for m in CALL.finditer(line):
            if DECL.search(line[:m.start()]):
                continue
            problems.append(f"{rel}:{no}: platform call {m.group(1)}()")
    return problems


def check(root):
    problems = []
    for top in CHECKED:
        base = os.path.join(root, top)
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if rel in KNOWN or any(rel.startswith(a + "/") for a in ALLOWED):
                    continue
                problems += check_file(path, rel)
    return problems


# --- The compile check ----------------------------------------------------------------------------
# The scan above reads text; this compiles. Every checked source is compiled syntax-only, standing for
# a non-Linux target: __ANDROID__ defined, __linux__ and its spellings undefined, and the POSIX-only
# calls made unusable. The system and library headers the sources use are included first, from a
# precompiled prelude; then the calls are poisoned (#pragma GCC poison), so any use after that, in a
# checked source or an engine header it includes, is a compile error naming file and line. The
# sources are compiled a folder at a time in one unit; a unit that fails is split until the failing
# files stand alone, so two files' private helpers of one name cost time, never a false finding.

ANDROID_FLAGS = ["-D__ANDROID__=1", "-U__linux__", "-U__linux", "-Ulinux", "-U__gnu_linux__"]
# The names of CALLS that only the platform has; the ones that are also ordinary member names
# (open, close, read, write, system, ...) stay with the scan.
POISONED = [c for c in CALLS if c not in {
    "open", "close", "read", "write", "unlink", "rmdir", "kill", "pipe", "dup", "dup2", "signal",
    "system", "sleep", "chmod", "chown"}]
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.M)


def checked_sources(root):
    out = []
    for top in CHECKED:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if any(rel.startswith(a + "/") for a in ALLOWED):
                    continue
                out.append(rel)
    return sorted(out)


def compile_flags(build, root):
    """The include paths, defines and standard the build compiles the game with."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    game = os.path.join(os.path.realpath(root), "game") + os.sep
    entry = next((e for e in entries if os.path.realpath(e["file"]).startswith(game)), None)
    if entry is None:
        raise SystemExit("no game source in " + os.path.join(build, "compile_commands.json"))
    args = entry.get("arguments") or shlex.split(entry["command"])
    flags, i = [], 1
    while i < len(args):
        a = args[i]
        if a in ("-isystem", "-I", "-D", "-U", "-include"):
            flags += [a, args[i + 1]]
            i += 2
            continue
        if a.startswith(("-I", "-D", "-U", "-std=", "-isystem")) or a == "-pthread":
            flags.append(a)
        i += 1
    return args[0], ["-I" + root] + flags + ANDROID_FLAGS


def prelude(root, sources):
    """Every standard and library header the checked code (and the engine's headers) includes, then
    the poison."""
    headers = set()
    for top in CHECKED:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                if name.endswith(".h") or rel in sources:
                    with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                        headers.update(SYSTEM_INCLUDE.findall(f.read()))
    headers = sorted(h for h in headers if not HEADERS.match("#include <" + h + ">"))
    return "".join(f"#include <{h}>\n" for h in headers) + "#pragma GCC poison " + " ".join(POISONED) + "\n"


def compile_check(root, build):
    import concurrent.futures
    import subprocess
    import tempfile
    sources = [s for s in checked_sources(root) if s.endswith((".cpp", ".cc"))]
    compiler, flags = compile_flags(build, root)
    with tempfile.TemporaryDirectory() as tmp:
        pre = os.path.join(tmp, "portable_prelude.h")
        with open(pre, "w", encoding="utf-8") as f:
            f.write(prelude(root, set(sources)))
        p = subprocess.run([compiler, *flags, "-x", "c++-header", pre, "-o", pre + ".gch"],
                           capture_output=True, text=True)
        if p.returncode:
            print(p.stderr[-4000:])
            return ["the prelude of library headers does not compile with the Android flags"]

        def run(files, tag):
            unit = os.path.join(tmp, tag + ".cpp")
            with open(unit, "w", encoding="utf-8") as f:
                f.writelines(f'#include "{os.path.join(root, s)}"\n' for s in files)
            p = subprocess.run([compiler, *flags, "-include", pre, "-fsyntax-only", unit],
                               capture_output=True, text=True)
            return p.returncode == 0, p.stderr

        def check_unit(files, tag):
            ok, err = run(files, tag)
            if ok:
                return []
            if len(files) == 1:
                # The errors in the source itself first (a platform header it includes errs too).
                lines = [l for l in err.splitlines() if "error" in l]
                lines.sort(key=lambda l: files[0] not in l)
                return [f"{files[0]}: does not compile for Android: " + (lines[0] if lines else err[-300:])] + \
                    ["    " + l for l in lines[1:6]]
            half = len(files) // 2
            return check_unit(files[:half], tag + "a") + check_unit(files[half:], tag + "b")

        groups = {}
        for s in sources:
            groups.setdefault(os.path.dirname(s), []).append(s)
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            results = pool.map(lambda kv: check_unit(kv[1], "u%d" % kv[0]), enumerate(groups.values()))
            return [line for r in results for line in r]


def main():
    args = sys.argv[1:]
    build = None
    if args[:1] == ["--compile"] and len(args) >= 2:
        build, args = args[1], args[2:]
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    root = os.path.abspath(root)
    if build:
        problems = compile_check(root, os.path.abspath(build))
        for p in problems:
            print(p)
        if problems:
            print(f"{len([p for p in problems if not p.startswith(' ')])} source(s) outside " + ", ".join(ALLOWED) +
                  " fail to build for Android (above)")
            return 1
        print("portable: the code outside " + ", ".join(ALLOWED) + " compiles with __ANDROID__ and no POSIX-only calls")
        return 0
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} platform-only use(s) outside {', '.join(ALLOWED)}; "
              "move them behind the engine (engine/io or engine/app)")
        return 1
    print("portable: no platform-only headers or calls outside " + ", ".join(ALLOWED))
    return 0


if __name__ == "__main__":
    sys.exit(main())
