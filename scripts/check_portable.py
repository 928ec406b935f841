#!/usr/bin/env python3
"""Checks that only the platform folders use POSIX- or Linux-only headers and calls.

The game, its content and the engine outside engine/app and engine/io must build unchanged for
Android (SDL's android-project), Windows and the desktop, so they reach the operating system only
through SDL, the C++ standard library and the engine. Comments and string literals are ignored;
each finding is reported with its file and line.

Usage: check_portable.py [ROOT]   (ROOT defaults to the repository holding this script)
"""
import os
import re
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


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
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
