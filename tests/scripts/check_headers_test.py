#!/usr/bin/env python3
"""The unused-header scan on small trees of its own: a header counts as included only through files in use.

Usage: check_headers_test.py PATH_TO_CHECK_HEADERS
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCAN = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "scripts/check-headers").resolve()

# Every tree has a main that includes the game's one header.
BASE = {
    "src/app/main.cpp": '#include "app/Game.h"\n',
    "src/app/Game.h": "#pragma once\n",
}

# (what a tree holds beyond BASE, the headers the scan must name as unused)
CASES = [
    ("a header included by the game's code", {"src/rules/Card.h": "#pragma once\n",
                                               "src/app/Game.cpp": '#include "rules/Card.h"\n'}, []),
    ("a header included by nothing", {"src/rules/Card.h": "#pragma once\n"}, ["src/rules/Card.h"]),
    ("a header only its own source includes", {"src/rules/Card.h": "#pragma once\n",
                                                "src/rules/Card.cpp": '#include "rules/Card.h"\n'},
     ["src/rules/Card.h"]),
    ("a header only a test includes", {"src/rules/Card.h": "#pragma once\n",
                                        "src/rules/Card.cpp": '#include "rules/Card.h"\n',
                                        "tests/rules/CardTest.cpp": '#include "rules/Card.h"\n'}, []),
    ("a header only a test's fixture includes", {"src/rules/Card.h": "#pragma once\n",
                                                  "tests/rules/CardFixture.h": '#include "rules/Card.h"\n'}, []),
    ("a header only a benchmark includes", {"src/rules/Card.h": "#pragma once\n",
                                            "bench/rules/CardBench.cpp": '#include "rules/Card.h"\n'}, []),
    ("headers reached only through an unused header and its source",
     {"src/services/Anim.h": '#include "services/Param.h"\n',
      "src/services/Anim.cpp": '#include "services/Anim.h"\n#include "services/Ease.h"\n',
      "src/services/Param.h": "#pragma once\n", "src/services/Ease.h": "#pragma once\n"},
     ["src/services/Anim.h", "src/services/Ease.h", "src/services/Param.h"]),
    ("a chain of headers from a used one", {"src/app/Game.h": '#include "rules/Card.h"\n',
                                            "src/rules/Card.h": '#include "rules/Suit.h"\n',
                                            "src/rules/Suit.h": "#pragma once\n"}, []),
    ("a header a tool includes, by a path beside it", {"tools/solver/main.cpp": '#include "Search.h"\n',
                                                       "tools/solver/Search.h": "#pragma once\n"}, []),
]


class CheckHeadersTest(unittest.TestCase):
    def scan(self, files):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for name, text in {**BASE, **files}.items():
                path = root / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            return subprocess.run([sys.executable, str(SCAN), str(root)], capture_output=True, text=True)

    def test_names_exactly_the_headers_the_game_never_includes(self):
        for case, files, expected in CASES:
            with self.subTest(case=case):
                result = self.scan(files)
                named = sorted(line.split(":")[0] for line in result.stdout.splitlines()
                               if not line.startswith("check-headers:"))
                self.assertEqual(named, expected, result.stdout + result.stderr)
                self.assertEqual(result.returncode, 1 if expected else 0, result.stdout + result.stderr)

    def test_names_the_unused_files_that_include_an_unused_header(self):
        result = self.scan({"src/services/Anim.h": '#include "services/Param.h"\n',
                            "src/services/Param.h": "#pragma once\n"})
        self.assertIn("src/services/Param.h: nothing includes it (only src/services/Anim.h, itself unused, includes it)",
                      result.stdout)
        self.assertIn("src/services/Anim.h: nothing includes it\n", result.stdout)

if __name__ == "__main__":
    unittest.main()
