#!/usr/bin/env python3
"""The layer scan on small trees of its own: each rule it knows lets the right includes pass and names the wrong ones.

Usage: check_layers_test.py PATH_TO_CHECK_LAYERS
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCAN = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "scripts/check-layers").resolve()

ENGINE_CMAKE = """tenfold_library(engine_core
  OWN_HEADERS
  SOURCES
    Color.h
    Clock.cpp
    Log.cpp
  DEPS Threads::Threads)
"""

# (file, the line it holds, what the scan must print: None when the include is allowed)
CASES = [
    ("src/rules/Card.cpp", '#include "board/BoardView.h"', "rules may not include board (board is above rules)"),
    ("src/rules/Card.cpp", '#include "services/UISystem.h"', "rules may not include services (the rules link only"),
    ("src/rules/Card.cpp", '#include "engine/Clock.h"', "of the engine, not engine/Clock.h (no SDL, screen"),
    ("src/rules/Card.cpp", '#include "engine/Log.h"', None),
    ("src/rules/Card.cpp", '#include "framework/Variable.h"', None),
    ("src/modes/Mode.cpp", '#include "themes/Theme.h"', "modes may not include themes (themes is beside modes)"),
    ("src/flow/Game.cpp", '#include "modes/Mode.h"', "flow may not include modes (modes is above flow)"),
    ("src/board/Board.cpp", '#include "flow/Game.h"', None),
    ("src/engine/Log.cpp", '#include "engine/Window.h"', "the engine core may not include engine/Window.h"),
    ("src/engine/Window.cpp", '#include "engine/Log.h"', None),
    ("src/framework/Variable.h", '#include "engine/Color.h"', None),
    ("src/framework/Variable.h", '#include "engine/Text.h"', "framework may not include engine/Text.h (the engine's"),
    ("src/flow/Game.cpp", "#include <SDL.h>", "flow may not include SDL"),
    ("src/engine/Clock.cpp", "#include <SDL.h>", "the engine core may not include SDL"),
    ("src/app/main.cpp", "#include <SDL.h>", None),
    ("src/board/Board.cpp", '#include "Local.h"', "include paths are rooted at src/ or tools/"),
    ("tests/board/BoardTest.cpp", '#include "app/HeadlessDriver.h"', "tests/board may not include app (app is above"),
    ("tests/rules/RulesTest.cpp", '#include "tenfold-tool/HeadlessGame.h"', None),
    ("tests/app/buttons/BarsTest.cpp", '#include "BarsFixture.h"', None),
    ("tools/solver/Solver.cpp", '#include "services/SeedList.h"', "tools/solver may not include services (it links"),
    ("tools/solver/Solver.cpp", '#include "engine/Window.h"', "tools/solver links only the engine core"),
    ("tools/solver/Solver.cpp", '#include "rules/Card.h"', None),
]


class CheckLayersTest(unittest.TestCase):
    def scan(self, file, line):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "src/engine").mkdir(parents=True)
            (root / "src/engine/CMakeLists.txt").write_text(ENGINE_CMAKE)
            (root / "tests/app/buttons").mkdir(parents=True)
            (root / "tests/app/buttons/BarsFixture.h").write_text("#pragma once\n")
            path = root / file
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(f"// first line\n{line}\n")
            return subprocess.run([sys.executable, str(SCAN), str(root)], capture_output=True, text=True)

    def test_each_rule_passes_the_right_includes_and_names_the_wrong_ones(self):
        for file, line, expected in CASES:
            with self.subTest(file=file, line=line):
                result = self.scan(file, line)
                if expected is None:
                    self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                    self.assertEqual(result.stdout, "")
                else:
                    self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                    included = line.split()[1].strip('"<>')
                    self.assertIn(f"{file}:2 includes {included}: ", result.stdout)
                    self.assertIn(expected, result.stdout)


if __name__ == "__main__":
    unittest.main()
