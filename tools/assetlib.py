"""Shared helpers of the asset scripts: paths, the picture-set list, table files.

Every script runs with Debian's /usr/bin/python3 (python3-pil, python3-numpy) and writes
under assets/ of the repository it lives in.
"""
import os

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
ASSETS = os.path.join(ROOT, "assets")
CFG = os.path.join(ASSETS, "cfg")
GAME = os.path.join(ASSETS, "UI", "Game")
PICTURES = os.path.join(GAME, "pictures")
THEMES = os.path.join(GAME, "themes")
JIGSAW = os.path.join(GAME, "jigsaw")
SOUNDS = os.path.join(ASSETS, "sounds")
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
PICTURES_PER_SET = 21
BACKGROUND_COUNT = 20


class PictureSet:
    def __init__(self, sort, res_name, title):
        self.sort = sort
        self.res_name = res_name
        self.title = title
        self.pictures = []  # (text, name) in picture order

    def picture_name(self, index):
        """Item name of picture `index` (1-based): two digits, as the tiles ask for it."""
        return "%s_%02d" % (self.res_name, index)


def load_picture_sets(path=os.path.join(TOOLS, "picture_sets.txt")):
    sets = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            where = "%s:%d" % (path, number)
            if line.startswith("set "):
                head, _, title = line.partition("  ")
                parts = head.split()
                if len(parts) != 3 or not parts[2].isascii() or not parts[2].isidentifier():
                    raise ValueError("%s: bad set line" % where)
                sets.append(PictureSet(int(parts[1]), parts[2], title.strip()))
                continue
            if not sets:
                raise ValueError("%s: picture before any set line" % where)
            codes, _, name = line.partition("  ")
            text = "".join(chr(int(c, 16)) for c in codes.split())
            sets[-1].pictures.append((text, name.strip()))
    for s in sets:
        if len(s.pictures) != PICTURES_PER_SET:
            raise ValueError("set %s has %d pictures" % (s.res_name, len(s.pictures)))
    sorts = sorted(s.sort for s in sets)
    if sorts != list(range(1, len(sets) + 1)):
        raise ValueError("sort positions must run 1..%d" % len(sets))
    return sorted(sets, key=lambda s: s.sort)


def write_table(path, captions, names, rows):
    """A configuration table: line 1 captions, line 2 member names, one row per line, tabs."""
    lines = ["\t".join(captions), "\t".join(names)]
    for row in rows:
        cells = [str(c) for c in row]
        if any("\t" in c or "\n" in c or "\r" in c for c in cells):
            raise ValueError("table %s: a cell holds a tab or line break: %r" % (path, row))
        lines.append("\t".join(cells))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def read_table(path):
    """Rows of a table file as dicts by member name (plain text files only)."""
    with open(path, encoding="utf-8") as f:
        lines = [l for l in f.read().replace("\r", "\n").split("\n") if l]
    if len(lines) <= 2:
        raise ValueError("%s: too few lines" % path)
    names = [n for n in lines[1].split("\t") if n]
    rows = []
    for line in lines[2:]:
        cells = line.split("\t")
        rows.append({n: (cells[k] if k < len(cells) else "") for k, n in enumerate(names)})
    return rows
