"""The layer check must refuse an include from above, a feature reaching into another feature, and
the block puzzle seeing the tile-connect game, shown on planted files in a scratch tree."""
import os
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools"))
import check_layers  # noqa: E402


class CheckLayersTest(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return root

    def test_wrong_includes_are_named_with_file_and_line(self):
        cases = [
            ("engine/App.cpp", '#include "ui/GObject.h"\n'),
            ("ui/GList.cpp", '#include "framework/bus/MsgBus.h"\n'),
            ("framework/ui/BaseWnd.cpp", '#include "shell/ExitWnd.h"\n'),
            ("economy/ShopWnd.cpp", '#include "tileconnect/module/KuvModule.h"\n'),
            ("blockpuzzle/ElsCore.cpp", '#include "shell/GuideHand.h"\n#include "tileconnect/x.h"\n'),
        ]
        for path, text in cases:
            with self.subTest(path=path):
                problems, _ = check_layers.check(self.tree({path: text}))
                self.assertEqual(1, len(problems), problems)
                self.assertTrue(problems[0].startswith(path + ":"), problems[0])
                self.assertIn("above its layer", problems[0])

    def test_own_and_lower_layers_and_shared_headers_pass(self):
        root = self.tree({
            "ui/GList.cpp": '#include "ui/GObject.h"\n#include "engine/Log.h"\n#include <vector>\n',
            "tileconnect/Wnd.cpp": '#include "economy/RewardFlight.h"\n#include "framework/x.h"\n',
            "app/main.cpp": '#include "tileconnect/module/KuvModule.h"\n#include "shell/ExitWnd.h"\n',
        })
        problems, checked = check_layers.check(root)
        self.assertEqual([], problems)
        self.assertEqual(3, checked)


if __name__ == "__main__":
    unittest.main()
