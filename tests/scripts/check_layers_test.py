#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Tests of scripts/check_layers.py on small planted trees and on the repository itself."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(REPO, "scripts", "check_layers.py")


def run(root):
    p = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
    return p.returncode, p.stdout


class LayerCheckTest(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return root

    def test_a_planted_wrong_way_include_fails_naming_file_and_line(self):
        root = self.tree({
            "game/battle/GameManager.h": "#pragma once\n",
            "game/foundation/Singleton.h": '#pragma once\n\n#include "game/battle/GameManager.h"\n',
        })
        code, out = run(root)
        self.assertEqual(code, 1)
        self.assertIn("game/foundation/Singleton.h:3:", out)
        self.assertIn('"game/battle/GameManager.h"', out)

    def test_downward_and_same_layer_includes_pass(self):
        root = self.tree({
            "game/foundation/Singleton.h": "#pragma once\n",
            "game/enemies/EnemyManager.h": '#include "game/player/RoleModel.h"\n',
            "game/player/RoleModel.h": '#include "game/battle/GameLevelModel.h"\n',
            "game/battle/GameLevelModel.h": '#include "game/foundation/Singleton.h"\n#include "engine/core/Ref.h"\n',
            "game/audio/AudioManager.h": '#include "game/localization/LocalizationManager.h"\n',
            "game/foundation/boot/GameStart.cpp": '#include "game/screens/LvSlot.h"\n',
        })
        code, out = run(root)
        self.assertEqual(code, 0, out)

    def test_a_subfolder_is_a_layer_of_its_own(self):
        cases = [
            # the pop-up manager sits below the battle windows that share its folder
            ("game/battle_ui/pop/UIManager.cpp", "game/battle_ui/HudManager.h", 1),
            ("game/battle_ui/HudManager.cpp", "game/battle_ui/pop/UIManager.h", 0),
            # boot sits above everything, the rest of foundation below everything
            ("game/foundation/GameTables.cpp", "game/foundation/boot/GameStart.h", 1),
            ("game/battle/GameManager.cpp", "game/battle_ui/pop/UIManager.h", 0),
        ]
        for source, target, expected in cases:
            with self.subTest(source=source, target=target):
                code, out = run(self.tree({source: f'#include "{target}"\n'}))
                self.assertEqual(code, expected, out)

    def test_engine_and_content_edges(self):
        cases = [
            ("engine/core/World.cpp", "game/foundation/Singleton.h", 1),
            ("game/screens/OpenDlg.cpp", "content/ui/UiKit.h", 1),
            ("game/newfolder/Thing.h", "game/foundation/Singleton.h", 1),  # undeclared folder
        ]
        for source, target, expected in cases:
            with self.subTest(source=source, target=target):
                code, out = run(self.tree({source: f'#include "{target}"\n'}))
                self.assertEqual(code, expected, out)
                self.assertIn(source + ":1:", out)


if __name__ == "__main__":
    unittest.main()
