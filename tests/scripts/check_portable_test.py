#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Tests of scripts/check_portable.py on small planted trees and on the repository itself."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(REPO, "scripts", "check_portable.py")


def run(root):
    p = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
    return p.returncode, p.stdout


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return root


def compile_run(root):
    """The compile check on a planted tree, with a compile database of its one game source."""
    import json
    with open(os.path.join(root, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump([{"directory": root, "file": os.path.join(root, "game/a/Good.cpp"),
                    "command": "c++ -std=gnu++20 -DFROM_BUILD=1 -c game/a/Good.cpp"}], f)
    p = subprocess.run([sys.executable, SCRIPT, "--compile", root, root], capture_output=True, text=True)
    return p.returncode, p.stdout


class PortableCheckTest(unittest.TestCase):
    def test_compiling_for_android_finds_posix_calls_and_linux_only_code(self):
        root = tree({
            "game/a/Good.cpp": ("#include <string>\n#ifndef FROM_BUILD\n#error build flags lost\n#endif\n"
                                "std::string f() { return std::to_string(FROM_BUILD); }\n"),
            "game/a/Helper.cpp": "namespace { int f() { return 1; } }\nint g() { return f(); }\n",  # same name as a neighbour's
            "game/a/Bad.cpp": "#include <unistd.h>\nint h() { return getpid(); }\n",
            "game/a/Other.cpp": "namespace { int f() { return 2; } }\nint k() { return f(); }\n",
            "content/Linux.cpp": "#ifndef __linux__\n#error builds only on Linux\n#endif\n",
            "content/Android.cpp": "#ifndef __ANDROID__\n#error Android flags missing\n#endif\n",
            "engine/io/Posix.cpp": "#include <unistd.h>\nint p() { return getpid(); }\n",
        })
        code, out = compile_run(root)
        self.assertEqual(code, 1, out)
        failing = sorted(l.split(":")[0] for l in out.splitlines() if "does not compile for Android" in l)
        self.assertEqual(failing, ["content/Linux.cpp", "game/a/Bad.cpp"], out)
        self.assertIn("getpid", out)


    def test_platform_uses_outside_the_platform_folders_fail_with_file_and_line(self):
        cases = [
            ("game/battle/A.cpp", "#include <unistd.h>\n", "game/battle/A.cpp:1:", "<unistd.h>"),
            ("content/B.cpp", "#include <chrono>\n#include <sys/stat.h>\n", "content/B.cpp:2:", "<sys/stat.h>"),
            ("engine/render/C.cpp", "void f() {\n  usleep(10);\n}\n", "engine/render/C.cpp:2:", "usleep()"),
            ("game/D.cpp", "int f(int fd) { return ::close(fd); }\n", "game/D.cpp:1:", "close()"),
            ("game/E.cpp", "void f() { std::system(cmd); }\n", "game/E.cpp:1:", "system()"),
            ("game/F.cpp", "void f(std::tm* t) { localtime_r(&now, t); }\n", "game/F.cpp:1:", "localtime_r()"),
            ("engine/render/Other.cpp", "#include <fontconfig/fontconfig.h>\n", "engine/render/Other.cpp:1:",
             "<fontconfig/fontconfig.h>"),
            ("src/main.cpp", "int main() { if (fork() == 0) {} }\n", "src/main.cpp:1:", "fork()"),
        ]
        for path, text, where, what in cases:
            with self.subTest(path=path):
                code, out = run(tree({path: text}))
                self.assertEqual(code, 1, out)
                self.assertIn(where, out)
                self.assertIn(what, out)

    def test_look_alikes_and_the_platform_folders_pass(self):
        root = tree({
            "engine/io/Files.cpp": "#include <unistd.h>\nvoid f() { ::fsync(3); ::close(3); }\n",
            "engine/app/Run.cpp": "#include <sys/stat.h>\nvoid g() { setenv(\"A\", \"1\", 1); }\n",
            "game/ui/Window.h": "struct Window {\n  void close();\n  bool read(int n);\n};\n",
            "game/ui/Window.cpp": ("// close(fd) in a comment\n/* fork() */\n"
                                   "void Window::close() { file.close(); ptr->write(1); }\n"
                                   "const char* s = \"usleep(1)\";\nint n = Reopen(2) + Open(1);\n"),
        })
        code, out = run(root)
        self.assertEqual(code, 0, out)

    def test_the_repository_is_portable(self):
        code, out = run(REPO)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
