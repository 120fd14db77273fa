#!/usr/bin/python3
"""els_kill_resume.py PAIRLINK BLOCKBOARD DATA: a bot in another language plays the block game
through `--script -` (one command a line, one answer a line), asking the `blockboard` tool
where each shape fits. After a few placements the process is killed (SIGKILL, no quit path);
the next start must show the same score, board and offered shapes (kind and colour: the
rotation is not part of the stored code). Then the game is left through home: the start after
that keeps score and board and offers new shapes.
"""
import os
import shutil
import signal
import sqlite3
import subprocess
import sys

from script_game import ScriptGame

PAIRLINK, BLOCKBOARD, DATA = sys.argv[1:4]


class Game(ScriptGame):
    def __init__(self):
        super().__init__(PAIRLINK, DATA)

    def open_block_game(self):
        self.run("wait 3000")
        # A later start may open the day's windows by themselves (sign-in, day gift): closed.
        for _ in range(6):
            top = self.run("windows").split()[-1]
            if top == "MainWnd":
                break
            if self.run("tap %s/_BtmPanel/_CloseBtn" % top).startswith("error:"):
                self.run("tap %s/_CloseBtn" % top)
            self.run("wait 800")
        self.run("tap MainWnd/_BottomBtn/_Challengebtn")
        self.run("wait 1000")
        self.run("tap MoreGameWnd/_Item/_PlayBtn")
        self.run("wait 1500")

    def els(self):
        line = self.run("els")
        if not line.startswith("els: "):
            raise SystemExit("no block game: " + line)
        parts = line[5:].split(" / ")
        head = parts[0].split()
        return {"score": int(head[1]), "best": int(head[3]), "slots": parts[1].split()[1:], "rows": parts[2:12]}

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()



def fit(view, slot):
    """(column, row) where the shape of `slot` fits, or None."""
    shape = view["slots"][slot]
    if shape == "-" or shape.endswith("*"):
        return None
    kind, rot, _ = shape.split(":")
    lines = ["board"] + ["row " + r for r in view["rows"]] + ["placements %s %s" % (kind, rot)]
    out = subprocess.run([BLOCKBOARD], input="\n".join(lines) + "\n", capture_output=True, text=True).stdout.split("\n")
    answer = [l for l in out if l.startswith("placements")][0].split()
    return (int(answer[3]), int(answer[4])) if int(answer[1]) > 0 else None


def kinds_and_colours(view):
    return [s if s == "-" else s.split(":")[0] + ":" + s.split(":")[2].rstrip("*") for s in view["slots"]]


def main():
    shutil.rmtree(DATA, ignore_errors=True)
    os.makedirs(DATA)
    # A returning player: both tutorials done.
    db = sqlite3.connect(os.path.join(DATA, "prefs.sqlite"))
    db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")
    db.executemany("INSERT INTO prefs VALUES(?, 0, 1)", [("KUV_GUIDE",), ("FirstLogin",), ("ElsGuide",)])
    db.commit()
    db.close()

    game = Game()
    game.open_block_game()
    placed = 0
    for _ in range(5):
        view = game.els()
        for slot in range(3):
            where = fit(view, slot)
            if where:
                answer = game.run("dragshape %d %d %d" % (slot, where[0], where[1]))
                if answer != "dragshape: placed":
                    raise SystemExit("a fitting shape was not placed: " + answer)
                placed += 1
                game.run("wait 800")
                break
    game.run("wait 1500")  # the store writes at most once a second
    before = game.els()
    print("before the kill:", before["score"], before["slots"])
    game.kill()
    if placed < 3 or before["score"] <= 0 or all(r == ". . . . . . . . . ." for r in before["rows"]):
        raise SystemExit("the bot did not get far enough: %d placed" % placed)

    game = Game()
    game.open_block_game()
    after = game.els()
    print("after the restart:", after["score"], after["slots"])
    failures = []
    if after["score"] != before["score"] or after["rows"] != before["rows"]:
        failures.append("score or board differ:\n  %s\n  %s" % (before, after))
    if kinds_and_colours(after) != kinds_and_colours(before):
        failures.append("shapes differ: %s / %s" % (before["slots"], after["slots"]))

    # Left through home: score and board stay, the shapes are new.
    game.run("post Close1010")
    game.run("wait 1000")
    game.run("tap MainWnd/_BottomBtn/_Challengebtn")
    game.run("wait 1000")
    game.run("tap MoreGameWnd/_Item/_PlayBtn")
    game.run("wait 1500")
    home = game.els()
    print("after home:", home["score"], home["slots"])
    if home["score"] != before["score"] or home["rows"] != before["rows"]:
        failures.append("home lost score or board:\n  %s\n  %s" % (before, home))
    if "-" in home["slots"]:
        failures.append("home start offers no full set of shapes: %s" % home["slots"])
    game.quit()
    shutil.rmtree(DATA, ignore_errors=True)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
