#!/usr/bin/python3
"""Checks the 13 language files against every text key the game uses.

  check_locales.py [REPO] [--assets DIR]     (default: this repository and its assets/)

Language file rules (as the game reads them): "cfg/locales/<code>.txt", one "key=translation"
per line; the game splits at every "=", trims the key, keeps the translation untrimmed and drops
text after a second "=". A file fails when
- it is not UTF-8, has a byte-order mark or a carriage return, or its keys are not sorted;
- a line has no "=" or more than one (the second would cut the translation), an empty key or
  translation, white space around the translation, or repeats a key;
- a key gathered by text_keys.py is missing;
- a translation drops or adds a placeholder ({0}, {1} ...) or a markup tag ("[大]",
  "[color=#ff0000]", "[/color]" ...) of its key;
- in a language written without Chinese characters, a translation still holds one;
- in a language whose nouns take a plural, a task text whose count can be 1 puts a word after
  the number ("Log in 1 times"): such texts keep the number where it reads for one and many.
Keys in a file that nothing uses are listed as notes. Prints every problem and exits 1 on any.
"""
import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import text_keys  # noqa: E402

# File codes in the game's language order.
CODES = ("en", "zh-CHS", "zh-TW", "ru", "fr", "es", "ja", "ar", "ko", "pt", "de", "id", "vi")
# Languages whose texts never use Chinese characters (Japanese and Chinese do).
NO_HAN = {"en", "ru", "fr", "es", "ar", "ko", "pt", "de", "id", "vi"}
PLACEHOLDER_RE = re.compile(r"\{\d+\}")
TAG_RE = re.compile(r"\[/?[A-Za-z\u5927][^\[\]]*\]")
HAN_RE = re.compile("[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]")
# Languages whose counted nouns change between one and many.
PLURAL = {"en", "ru", "fr", "es", "pt", "de", "ar"}
COUNTED_WORD_RE = re.compile(r"\{0\}\s+(\w+)")
# Counted words that read the same for one and many.
SAME_FOR_ONE = {"fois", "Level"}


def tags_of(text):
    return collections.Counter(PLACEHOLDER_RE.findall(text)), collections.Counter(TAG_RE.findall(text))


def read_language_file(path, problems):
    """{key: translation} of one file, after checking its lines; None when unreadable."""
    name = os.path.basename(path)
    if not os.path.isfile(path):
        problems.append("%s: missing" % name)
        return None
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        problems.append("%s: not UTF-8 (%s)" % (name, e))
        return None
    if text.startswith("\ufeff"):
        problems.append("%s: starts with a byte-order mark" % name)
        text = text[1:]
    if "\r" in text:
        problems.append("%s: has carriage returns (LF line ends only)" % name)
    table, previous = {}, None
    for number, line in enumerate(text.replace("\r", "\n").split("\n"), 1):
        if not line:
            continue
        where = "%s:%d" % (name, number)
        parts = line.split("=")
        if len(parts) != 2:
            problems.append("%s: %s" % (where, "no \"=\"" if len(parts) == 1 else
                                        "more than one \"=\" (the game drops the text after the second)"))
            continue
        key, translation = parts[0].strip(), parts[1]
        if not key:
            problems.append("%s: empty key" % where)
            continue
        if not translation:
            problems.append("%s: empty translation of %r" % (where, key))
        elif translation != translation.strip():
            problems.append("%s: white space around the translation of %r" % (where, key))
        if key in table:
            problems.append("%s: repeated key %r (the game keeps the first)" % (where, key))
            continue
        if previous is not None and key < previous:
            problems.append("%s: key %r is out of order (keep the file sorted)" % (where, key))
        previous = key
        table[key] = translation
    return table


def check_translation(code, key, translation, where, problems):
    want_ph, want_tags = tags_of(key)
    got_ph, got_tags = tags_of(translation)
    if want_ph != got_ph:
        problems.append("%s: placeholders of %r are %s, the translation has %s" %
                        (where, key, sorted(want_ph.elements()), sorted(got_ph.elements())))
    if want_tags != got_tags:
        problems.append("%s: markup of %r is %s, the translation has %s" %
                        (where, key, sorted(want_tags.elements()), sorted(got_tags.elements())))
    if code in NO_HAN and HAN_RE.search(TAG_RE.sub("", translation)):
        problems.append("%s: translation of %r still has Chinese text: %r" % (where, key, translation))


def counted_from_one(task_path):
    """{Desc key: "Task.txt:N"} of the task rows whose target count is 1."""
    if not os.path.isfile(task_path):
        return {}
    with open(task_path, encoding="utf-8") as f:
        lines = [l for l in f.read().replace("\r", "\n").split("\n") if l]
    if len(lines) <= 2:
        return {}
    names = lines[1].split("\t")
    if "Desc" not in names or "IntParams" not in names:
        return {}
    desc, target = names.index("Desc"), names.index("IntParams")
    found = {}
    for number, line in enumerate(lines[2:], 3):
        cells = line.split("\t")
        if len(cells) > max(desc, target) and cells[target].strip() == "1" and "{0}" in cells[desc]:
            found.setdefault(cells[desc], "%s:%d" % (os.path.basename(task_path), number))
    return found


def check_all(root, assets=None, notes=None):
    """Problems found (empty when all is well); unused keys go to `notes` when given."""
    assets = assets or os.path.join(root, "assets")
    problems = []
    gathered = text_keys.gather(root, assets)
    for where in gathered.pop(None, []):
        problems.append(where)
    for key, places in sorted(gathered.items()):
        if key != key.strip() or "=" in key or "\n" in key or "\r" in key:
            problems.append("key %r (%s) cannot be written in a language file" % (key, places[0]))
    folder = os.path.join(assets, "cfg", "locales")
    from_one = counted_from_one(os.path.join(assets, "cfg", "Task.txt"))
    for code in CODES:
        table = read_language_file(os.path.join(folder, code + ".txt"), problems)
        if table is None:
            continue
        name = code + ".txt"
        for key in sorted(gathered):
            if key not in table:
                problems.append("%s: no translation of %r (used at %s)" % (name, key, gathered[key][0]))
        for key, translation in sorted(table.items()):
            if translation:
                check_translation(code, key, translation, name, problems)
            counted = COUNTED_WORD_RE.search(translation)
            if code in PLURAL and key in from_one and counted and counted.group(1) not in SAME_FOR_ONE:
                problems.append("%s: %r counts from 1 (%s) but %r puts a counted word after the number"
                                % (name, key, from_one[key], translation))
            if notes is not None and key not in gathered:
                notes.append("%s: %r is used nowhere" % (name, key))
    return problems


def main(argv):
    args = list(argv)
    assets = None
    if "--assets" in args:
        i = args.index("--assets")
        assets = args[i + 1]
        del args[i:i + 2]
    root = args[0] if args else text_keys.repo_root()
    notes = []
    problems = check_all(root, assets, notes)
    for line in notes:
        print("note: " + line)
    for line in problems:
        print(line)
    if not problems:
        print("language files: %d keys in %d languages, all present" % (len(text_keys.gather(root, assets)), len(CODES)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
