#!/usr/bin/python3
"""Fails when a source file includes a header from a folder above its own layer.

  check_layers.py [REPO]

The layers, bottom up: engine, ui, framework, then the feature folders, then app. A layer may
include its own folder and any folder below it. Feature folders talk over the bus and never
include each other, except for the few shared headers listed in SHARED (record types and helpers
that the messages carry or that every game uses). The block puzzle never sees the tile-connect
game, not even its shared headers. Tests, benchmarks and fuzz targets are exempt: they wire whole
subsystems together on purpose.

Prints one line per wrong include ("path:line: includes X, above its layer") and exits 1 when
there is any; prints "layers: N files checked, clean" and exits 0 otherwise.
"""
import os
import re
import sys

BASE = {
    "engine": set(),
    "ui": {"engine"},
    "framework": {"ui", "engine"},
}
FEATURES = ["tileconnect", "blockpuzzle", "rewards", "economy", "services", "shell"]
for _feature in FEATURES:
    BASE[_feature] = {"framework", "ui", "engine"}
BASE["app"] = set(BASE) | set(FEATURES)

# Headers one feature may take from another: message payload types and shared helpers.
SHARED = {
    "economy/CoinMgr.h",
    "economy/RewardFlight.h",
    "economy/TaskType.h",
    "services/ads/RXUtilsAds.h",
    "services/bridge/ISDKUtils.h",
    "services/bridge/SDKUtils.h",
    "services/gameservices/UserSDK.h",
    "shell/GuideHand.h",
}
NEVER = {("blockpuzzle", "tileconnect")}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc")


def allowed(layer, header):
    top = header.split("/", 1)[0]
    if top == layer or top not in BASE:
        return True
    if (layer, top) in NEVER:
        return False
    if top in BASE[layer]:
        return True
    return layer in FEATURES and top in FEATURES and header in SHARED


def check(repo):
    """([problem lines], number of files checked)."""
    problems, checked = [], 0
    for layer in BASE:
        root = os.path.join(repo, layer)
        for folder, dirs, files in os.walk(root):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_EXT):
                    continue
                path = os.path.join(folder, name)
                checked += 1
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and not allowed(layer, m.group(1)):
                            problems.append("%s:%d: includes %s, above its layer" %
                                            (os.path.relpath(path, repo), number, m.group(1)))
    return problems, checked


def main(argv):
    repo = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems, checked = check(os.path.abspath(repo))
    for line in problems:
        print(line)
    if problems:
        return 1
    print("layers: %d files checked, clean" % checked)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
