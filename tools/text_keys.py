#!/usr/bin/python3
"""Gathers every text key the game looks up in the language files.

  text_keys.py [REPO]        prints the keys, one per line, sorted, with where each comes from

Keys are the source texts exactly as passed; they come from four places:
- C++ sources (every folder of the game; tests, tools, benchmarks and fuzz targets left out):
  string-literal arguments of the localized setters and lookups in CALLS below. An argument
  that is a plain name is resolved through a `name = "text"` (or `name{"text"}`) definition
  in the same file or its header. SetTitle is also the plain button-title setter, so only its
  literals with a Chinese character count.
- the "Task" table: every Name and Desc.
- UI packages: the "key" attribute of any element in assets/UI/**/*.xml.
- tools/text_keys_extra.txt: the curated list of texts the windows show.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

# Call name -> index of the key among its arguments.
CALLS = {
    "_MText": 1,             # _MText(obj, key)
    "MTextFormat": 1,        # MTextFormat(obj, key, values)
    "SetTextKey": 0,         # obj.SetTextKey(key)
    "SetTextKeyFormat": 0,   # obj.SetTextKeyFormat(key, values)
    "FormatText": 0,         # FormatText(key, values): the framework's lookup-and-fill
    "LocaleText::Get": 0,    # LocaleText::Get(key)
    "Localized": 0,          # the native bridge's lookup with a fallback to the format
    "SetTitle": 0,           # BaseWnd::SetTitle(key); Chinese literals only (see above)
}
CJK_ONLY = {"SetTitle"}
SOURCE_DIRS_SKIPPED = {"tests", "tools", "bench", "fuzz", "build", "assets", "scripts", "cmake", ".git"}
CPP_SUFFIXES = (".cpp", ".h", ".hpp", ".cc")
CALL_RE = re.compile(r"(?<![\w:])(" + "|".join(re.escape(c) for c in CALLS) + r")\s*\(")
IDENT_RE = re.compile(r"^(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)$")
CJK_RE = re.compile("[\u3400-\u9fff\uf900-\ufaff]")


def repo_root():
    return os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def unescape_cpp(body):
    """The value of the characters between the quotes of a plain C++ string literal."""
    out, i = [], 0
    simple = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0"}
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            n = body[i + 1]
            if n in "uU":
                width = 4 if n == "u" else 8
                out.append(chr(int(body[i + 2:i + 2 + width], 16)))
                i += 2 + width
                continue
            out.append(simple.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def strip_comments(text):
    """Source text with comments blanked out (string literals kept), line numbers unchanged."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def split_args(text, start):
    """Arguments (raw text) of the call whose "(" is at text[start - 1]; None if unbalanced."""
    args, depth, i, begin = [], 0, start, start
    while i < len(text):
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                args.append(text[begin:i].strip())
                return args
            depth -= 1
        elif c == "," and depth == 0:
            args.append(text[begin:i].strip())
            begin = i + 1
        i += 1
    return None


# `condition ? "one" : "other"`: both texts are keys.
_LIT = r'(?:u8)?"(?:[^"\\]|\\.)*"'
CHOICE_RE = re.compile(r'^[^"?]*\?\s*(' + _LIT + r')\s*:\s*(' + _LIT + r')\s*$')
LITERAL_RE = re.compile(r'^(?:u8)?"((?:[^"\\]|\\.)*)"$')


def literal_value(arg):
    """The text of an argument made of one or more adjacent plain string literals, else None."""
    parts = re.findall(r'(?:u8)?"((?:[^"\\]|\\.)*)"', arg)
    if not parts or re.sub(r'(?:u8)?"(?:[^"\\]|\\.)*"', "", arg).strip():
        return None
    return "".join(unescape_cpp(p) for p in parts)


def definition_of(name, texts):
    """The literal a name is defined with (`name = "..."` or `name{"..."}`) in any of texts."""
    pattern = re.compile(r"\b" + re.escape(name) + r'\s*(?:=|\{|\()\s*((?:u8)?"(?:[^"\\]|\\.)*")')
    for text in texts:
        m = pattern.search(text)
        if m:
            return literal_value(m.group(1))
    return None


def keys_from_cpp(path, text, companions=()):
    """[(key, "file:line")] for the localized calls in one source text."""
    text = strip_comments(text)
    found = []
    for m in CALL_RE.finditer(text):
        call = m.group(1)
        args = split_args(text, m.end())
        index = CALLS[call]
        if args is None or len(args) <= index:
            continue
        arg = args[index]
        keys = [literal_value(arg)]
        if keys[0] is None:
            ident = IDENT_RE.match(arg)
            choice = CHOICE_RE.match(arg)
            if ident:
                keys = [definition_of(ident.group(1), (text,) + tuple(companions))]
            elif choice:
                keys = [literal_value(choice.group(1)), literal_value(choice.group(2))]
        line = text.count("\n", 0, m.start()) + 1
        for key in keys:
            # An empty key shows as it is and needs no translation.
            if not key or (call in CJK_ONLY and not CJK_RE.search(key)):
                continue
            found.append((key, "%s:%d" % (path, line)))
    return found


def gather_cpp(root):
    found = []
    for top in sorted(os.listdir(root)):
        if top in SOURCE_DIRS_SKIPPED or not os.path.isdir(os.path.join(root, top)):
            continue
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SOURCE_DIRS_SKIPPED)
            for name in sorted(files):
                if not name.endswith(CPP_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                companions = []
                header = os.path.splitext(path)[0] + ".h"
                if header != path and os.path.isfile(header):
                    with open(header, encoding="utf-8", errors="replace") as f:
                        companions.append(strip_comments(f.read()))
                found += keys_from_cpp(os.path.relpath(path, root), text, companions)
    return found


def gather_task_table(path):
    """Name and Desc of every row of the "Task" table (by the member-name line)."""
    if not os.path.isfile(path):
        return []
    with open(path, encoding="utf-8") as f:
        lines = [l for l in f.read().replace("\r", "\n").split("\n") if l]
    if len(lines) <= 2:
        return []
    names = [n for n in lines[1].split("\t") if n]
    found = []
    for number, line in enumerate(lines[2:], 3):
        cells = line.split("\t")
        for column in ("Name", "Desc"):
            if column in names and names.index(column) < len(cells):
                key = cells[names.index(column)]
                if key:
                    found.append((key, "%s:%d %s" % (os.path.basename(path), number, column)))
    return found


def gather_packages(ui_root):
    found = []
    if not os.path.isdir(ui_root):
        return found
    for folder, dirs, files in os.walk(ui_root):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(".xml"):
                continue
            path = os.path.join(folder, name)
            try:
                tree = ET.parse(path)
            except ET.ParseError as e:
                found.append((None, "%s: unreadable XML (%s)" % (path, e)))
                continue
            for element in tree.iter():
                key = element.get("key")
                if key:
                    found.append((key, "%s <%s>" % (os.path.relpath(path, ui_root), element.tag)))
    return found


def gather_extra(path):
    found = []
    if not os.path.isfile(path):
        return found
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            key = re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), line)
            found.append((key, "%s:%d" % (os.path.basename(path), number)))
    return found


def gather(root, assets=None):
    """{key: [where, ...]} over all four sources; a None key carries a source that failed."""
    assets = assets or os.path.join(root, "assets")
    keys = {}
    for key, where in (gather_cpp(root) + gather_task_table(os.path.join(assets, "cfg", "Task.txt")) +
                       gather_packages(os.path.join(assets, "UI")) +
                       gather_extra(os.path.join(root, "tools", "text_keys_extra.txt"))):
        keys.setdefault(key, []).append(where)
    return keys


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else repo_root()
    keys = gather(root)
    for key in sorted(k for k in keys if k is not None):
        print("%s\t%s" % (key.encode("unicode_escape").decode("ascii") if not key.isprintable() else key,
                          ", ".join(keys[key])))
    for where in keys.get(None, []):
        print("error: " + where, file=sys.stderr)
    return 1 if None in keys else 0


if __name__ == "__main__":
    sys.exit(main())
