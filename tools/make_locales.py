#!/usr/bin/python3
"""Writes the 13 language files assets/cfg/locales/<code>.txt from tools/translations.txt.

  make_locales.py [REPO]

translations.txt holds one block per key, blocks separated by blank lines; "#" starts a
comment line. The first line of a block is the key (the Chinese source text, \\uXXXX for a
hard-to-see character); each further line is "<code>: <translation>" for the twelve languages
other than zh-CHS, whose file maps each key to itself unless a "zh-CHS:" line says otherwise.
Files come out sorted by key, UTF-8 without byte-order mark, LF line ends. A block missing a
language, a repeated key or an unknown code stops the script before anything is written.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_locales import CODES  # noqa: E402
import text_keys  # noqa: E402


def unescape(text):
    return re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), text)


def read_translations(path):
    """({key: {code: text}}, [problems])."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    entries, problems, block = {}, [], []

    def finish(block):
        if not block:
            return
        number, key = block[0]
        key = unescape(key)
        if key in entries:
            problems.append("line %d: key %r repeated" % (number, key))
            return
        texts = {"zh-CHS": key}
        for n, line in block[1:]:
            code, sep, text = line.partition(": ")
            if not sep or code not in CODES:
                problems.append("line %d: expected \"<code>: <text>\", got %r" % (n, line))
                continue
            texts[code] = unescape(text)
        missing = [c for c in CODES if c not in texts]
        if missing:
            problems.append("line %d: %r lacks %s" % (number, key, ", ".join(missing)))
        entries[key] = texts

    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            continue
        if not line.strip():
            finish(block)
            block = []
        else:
            block.append((number, line))
    finish(block)
    return entries, problems


def render(entries, code):
    """The text of one language file."""
    return "".join("%s=%s\n" % (key, entries[key][code]) for key in sorted(entries))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else text_keys.repo_root()
    entries, problems = read_translations(os.path.join(root, "tools", "translations.txt"))
    for line in problems:
        print(line, file=sys.stderr)
    if problems:
        return 1
    unused = sorted(set(entries) - set(text_keys.gather(root)))
    for key in unused:
        print("note: %r is used nowhere" % key)
    folder = os.path.join(root, "assets", "cfg", "locales")
    os.makedirs(folder, exist_ok=True)
    for code in CODES:
        with open(os.path.join(folder, code + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write(render(entries, code))
    print("wrote %d keys in %d languages" % (len(entries), len(CODES)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
