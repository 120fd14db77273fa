#!/usr/bin/python3
"""A long run of both games by a bot, watching what must stay bounded.

  soak.py BUILD_DIR LEVELS BLOCK_GAMES

From a fresh data folder the bot plays the tile-connect game through the automation of
`pairlink --headless --script -` (board, the kuvboard rules tool, tapcell, the windows'
buttons): it uses a prop now and then when the prop bar offers one, lets a level run out of time
now and then and continues it, and gives up one level in twenty. Then it plays block games to
their end with els, the blockboard rules tool and dragshape, taking the continue offer.

Every 25 levels it prints one line: level, coins, stars, props, resident memory, live UI
objects, objects the pool made, timer entries. The last line is
"soak: N levels, M block games, memory START -> END MiB". It exits 1 on an error line, a lost
game, or growth of the live objects from the first to the last report.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

BUILD, LEVELS, BLOCK_GAMES = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
PAIRLINK = os.path.join(BUILD, "app", "pairlink", "pairlink")
KUVBOARD = os.path.join(BUILD, "app", "kuvboard", "kuvboard")
BLOCKBOARD = os.path.join(BUILD, "app", "blockboard", "blockboard")
# Buttons that move a window on, most wanted first (continue before close, free before paid).
ONWARD = ["_NextBtn", "_ContinueBtn", "_FreeBtn", "_OkBtn", "_StartBtn", "_ClaimBtn", "_Claim", "_RewardClaimBtn",
          "_RestatBtn", "_CloseBtn", "closeBtn", "_BackBtn", "_NoBtn"]
PROPS = ["tipbtn", "refashBtn", "bomBtn", "passBtn"]


class Failure(Exception):
    pass


class Game:
    def __init__(self, data):
        self.stderr_path = os.path.join(data, "stderr.txt")
        self.stderr = open(self.stderr_path, "w")
        # No sound device; under the sanitizers the leaks of system libraries are known (as in ctest).
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake", "lsan.supp")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                   LSAN_OPTIONS="suppressions=%s:print_suppressions=0" % suppressions,
                   UBSAN_OPTIONS="print_stacktrace=1")
        self.proc = subprocess.Popen([PAIRLINK, "--headless", "--data-dir", data, "--script", "-", "--seed", "7"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr,
                                     text=True, bufsize=1, env=env)
        self.errors = []

    def sanitizer_reports(self):
        """Lines of sanitizer reports the game wrote on standard error."""
        self.stderr.flush()
        with open(self.stderr_path, errors="replace") as f:
            return [l.rstrip() for l in f if "runtime error:" in l or "Sanitizer" in l]

    def run(self, command, allow_error=False):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        name = command.split()[0]
        extra = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise Failure("pairlink ended while answering %r" % command)
            line = line.rstrip("\n")
            if line.startswith("error:"):
                if not allow_error:
                    self.errors.append("%s -> %s" % (command, line))
                return line
            if line.startswith(name + ":"):
                if name == "tree":
                    count = int(re.search(r"\((\d+) objects\)", line).group(1)) if "objects)" in line else 0
                    extra = [self.proc.stdout.readline().rstrip("\n") for _ in range(count)]
                    return line, extra
                return line

    def windows(self):
        return self.run("windows").split()[1:]

    def top(self):
        w = self.windows()
        return w[-1] if w else ""

    def pref(self, key):
        line = self.run("pref " + key, allow_error=True)
        m = re.search(r"= (-?\d+)$", line)
        return int(m.group(1)) if m else 0

    def buttons(self, window):
        """{name: path} of the visible, not grayed buttons of a window."""
        answer = self.run("tree " + window, allow_error=True)
        if isinstance(answer, str):
            return {}
        _, lines = answer
        found, stack = {}, []
        for line in lines:
            # Two spaces of the answer, then two a level; the first line is the window itself.
            depth = max(0, (len(line) - len(line.lstrip(" "))) // 2 - 1)
            parts = line.split()
            if not parts:
                continue
            del stack[depth:]
            stack.append(parts[0])
            if len(parts) > 1 and parts[1] == "Button" and "visible" in parts and "grayed" not in parts:
                found.setdefault(parts[0], "/".join(stack))
        return found

    def quit(self):
        try:
            self.run("quit")
        except Failure:
            pass
        self.proc.wait(timeout=30)


def rules(tool, lines):
    return subprocess.run([tool], input="\n".join(lines) + "\n", capture_output=True, text=True).stdout.split("\n")


def linkable_pairs(board_line):
    """Every same-picture pair of the board that links, as (x1, y1, x2, y2) in board cells."""
    rows = board_line[len("board: "):].split(" / ")
    cells = [row.split() for row in rows]
    tiles = {}
    for y, row in enumerate(cells, 1):
        for x, token in enumerate(row, 1):
            # A special tile carries a letter before its picture ("B7": a bomb on picture 7).
            m = re.match(r"^[A-Za-z]*(\d+)$", token)
            if m:
                tiles.setdefault(m.group(1), []).append((x, y))
    pairs = [(a, b) for same in tiles.values() for i, a in enumerate(same) for b in same[i + 1:]]
    if not pairs:
        return []
    query = ["board %d %d" % (len(cells[0]), len(cells))] + ["row " + r for r in rows]
    query += ["match %d %d %d %d" % (a[0], a[1], b[0], b[1]) for a, b in pairs]
    answers = rules(KUVBOARD, query)[1:]
    return [(a[0], a[1], b[0], b[1]) for (a, b), ans in zip(pairs, answers) if ans.startswith("path")]


def move_on(game, top):
    """Taps the most wanted button of the top window; False when it has none."""
    buttons = game.buttons(top)
    for name in ONWARD:
        if name in buttons:
            game.run("tap " + buttons[name], allow_error=True)
            game.run("wait 700")
            return True
    return False


def play_level(game, level, stuck):
    """One turn on the board; True when something happened."""
    board = game.run("board", allow_error=True)
    if not board.startswith("board: "):
        return False
    pairs = linkable_pairs(board)
    if level % 7 == 3 and stuck == 0:
        props = game.buttons("GameWnd")
        # A prop in stock (or free) is used; one without stock would open the shop.
        stock = {"tipbtn": "Tip_Num", "refashBtn": "Refash_Num", "bomBtn": "Bom_Num", "passBtn": "Pass_Num"}
        for name in PROPS[level % 4:] + PROPS[:level % 4]:
            if name in props and game.pref(stock[name]) > 0:
                game.run("tap " + props[name], allow_error=True)
                game.run("wait 1500")
                break
    for pair in pairs[:4]:
        game.run("tapcell %d %d" % pair[:2], allow_error=True)
        game.run("tapcell %d %d" % pair[2:], allow_error=True)
        game.run("wait 400")
        if game.run("board", allow_error=True) != board:
            return True
    game.run("wait 800")  # between a removal and the reshuffle, or a tip window coming
    return False


def stats(game):
    return dict(kv.split("=") for kv in game.run("stats")[len("stats: "):].split())


def play_tile_game(game, report):
    level = game.pref("KUVMaxNum") or 1
    gave_up, timed_out, stuck = set(), set(), 0
    turns = 0
    while level <= LEVELS:
        turns += 1
        if turns > 400 * (LEVELS + 5):
            raise Failure("no progress at level %d" % level)
        top = game.top()
        if os.environ.get("SOAK_DEBUG"):
            print("turn", turns, "level", level, "top", top, flush=True)
        if top == "GameWnd":
            if level % 20 == 13 and level not in gave_up:
                gave_up.add(level)
                buttons = game.buttons("GameWnd")
                if "pauseBtn" in buttons:
                    game.run("tap " + buttons["pauseBtn"])
                    game.run("wait 800")
                    pause = game.buttons(game.top())
                    for name in ("_HomeBtn",):
                        if name in pause:
                            game.run("tap " + pause[name])
                            game.run("wait 800")
                            break
                continue
            if level % 15 == 8 and level not in timed_out:
                timed_out.add(level)
                game.run("wait 400000")  # the clock runs out; the continue window comes
                continue
            stuck = 0 if play_level(game, level, stuck) else stuck + 1
        elif top == "MainWnd":
            buttons = game.buttons("MainWnd")
            game.run("tap " + buttons.get("LoginBtn", "MainWnd/LoginBtn"), allow_error=True)
            game.run("wait 1200")
        elif top == "AdOverlay":
            game.run("wait 600")
            game.run("tap AdOverlay/closeBtn", allow_error=True)
        elif top in ("GiveUpWnd",):
            buttons = game.buttons(top)
            for name in ("OKBtn",):
                if name in buttons:
                    game.run("tap " + buttons[name])
                    break
            game.run("wait 800")
        elif not move_on(game, top):
            game.run("wait 500")
        now = game.pref("KUVMaxNum")
        if now > level:
            level = now
            if level % 25 == 0 or level > LEVELS:
                report(level - 1)


def fit_anchors(view, slot):
    shape = view["slots"][slot]
    if shape == "-" or shape.endswith("*"):
        return []
    kind, rot, _ = shape.split(":")
    query = ["board"] + ["row " + r for r in view["rows"]]
    query += ["fits %s %s %d %d" % (kind, rot, x, y) for x in range(10) for y in range(10)]
    answers = rules(BLOCKBOARD, query)[1:]
    return [(x, y) for (x, y), a in zip(((x, y) for x in range(10) for y in range(10)), answers) if a == "fits yes"]


def els(game):
    line = game.run("els", allow_error=True)
    if not line.startswith("els: "):
        return None
    parts = line[5:].split(" / ")
    head = parts[0].split()
    return {"score": int(head[1]), "best": int(head[3]), "slots": parts[1].split()[1:], "rows": parts[2:12]}


def leave_board(game):
    """From the board through pause, home and the give-up window to the main window."""
    for step in ("pauseBtn", "_HomeBtn", "OKBtn"):
        buttons = game.buttons(game.top())
        if step in buttons:
            game.run("tap " + buttons[step], allow_error=True)
            game.run("wait 1000")
        while game.top() == "AdOverlay":
            game.run("wait 600")
            game.run("tap AdOverlay/closeBtn", allow_error=True)


def play_block_games(game):
    games = 0
    for _ in range(12):
        top = game.top()
        if top == "MainWnd":
            break
        if top == "GameWnd":
            leave_board(game)
        elif top == "AdOverlay":
            game.run("wait 600")
            game.run("tap AdOverlay/closeBtn", allow_error=True)
        elif not move_on(game, top):
            game.run("wait 500")
    game.run("tap MainWnd/_BottomBtn/_Challengebtn", allow_error=True)
    game.run("wait 1000")
    game.run("tap MoreGameWnd/_Item/_PlayBtn", allow_error=True)
    game.run("wait 1500")
    turns = 0
    while games < BLOCK_GAMES:
        turns += 1
        if turns > 3000 * (BLOCK_GAMES + 1):
            raise Failure("block games make no progress")
        top = game.top()
        if os.environ.get("SOAK_DEBUG"):
            print("block turn", turns, "games", games, "top", top, flush=True)
        if top == "1010AddOneWnd":
            view = els(game)
            placed = False
            for slot in range(3) if view else []:
                for x, y in fit_anchors(view, slot)[:6]:
                    if game.run("dragshape %d %d %d" % (slot, x, y), allow_error=True) == "dragshape: placed":
                        placed = True
                        break
                if placed:
                    break
            game.run("wait 700" if placed else "wait 1000")
        elif top == "1010GameOverWnd":
            games += 1
            game.run("wait 1500")
            if games < BLOCK_GAMES:
                game.run("tap 1010GameOverWnd/_RestatBtn", allow_error=True)
            game.run("wait 1000")
        elif top == "AdOverlay":
            game.run("wait 600")
            game.run("tap AdOverlay/closeBtn", allow_error=True)
        elif top == "GameWnd":
            leave_board(game)
        elif top == "MainWnd":
            game.run("tap MainWnd/_BottomBtn/_Challengebtn", allow_error=True)
            game.run("wait 1000")
            game.run("tap MoreGameWnd/_Item/_PlayBtn", allow_error=True)
            game.run("wait 1500")
        elif not move_on(game, top):
            game.run("wait 500")
    return games


def main():
    data = tempfile.mkdtemp(prefix="pairlink-soak-")
    game = Game(data)
    reports = []

    def report(level):
        s = stats(game)
        mib = int(s["rss"]) / 1024.0
        row = (level, game.run("coins").split()[-1], game.pref("KUVMaxStar"),
               "/".join(str(game.pref(k)) for k in ("Tip_Num", "Refash_Num", "Bom_Num", "Pass_Num")), mib,
               int(s["objects"]), int(s["pooled"]), int(s["timers"]))
        reports.append(row)
        print("level %d  coins %s  stars %s  props %s  rss %.1f MiB  objects %d  pooled %d  timers %d" % row,
              flush=True)

    try:
        game.run("wait 3000")
        start_mib = int(stats(game)["rss"]) / 1024.0
        play_tile_game(game, report)
        if not reports or reports[-1][0] != min(LEVELS, game.pref("KUVMaxNum") - 1):
            report(game.pref("KUVMaxNum") - 1)
        block = play_block_games(game) if BLOCK_GAMES > 0 else 0
        end = stats(game)
        end_mib = int(end["rss"]) / 1024.0
    except Failure as e:
        print("soak: " + str(e))
        game.proc.kill()
        game.proc.wait()
        for line in game.sanitizer_reports()[:20]:
            print("soak: " + line)
        return 1
    game.quit()
    failures = list(game.errors) + game.sanitizer_reports()[:20]
    shutil.rmtree(data, ignore_errors=True)
    if len(reports) >= 2:
        first, last = reports[0], reports[-1]
        for i, what in ((5, "UI objects"), (6, "pooled objects"), (7, "timer entries")):
            # Bounded: a later report may differ by what one board holds, not grow with the levels.
            if last[i] > first[i] * 1.5 + 50:
                failures.append("%s grew from %d to %d" % (what, first[i], last[i]))
    print("soak: %d levels, %d block games, memory %.0f → %.0f MiB" %
          (reports[-1][0] if reports else 0, block, start_mib, end_mib))
    for f in failures:
        print("soak: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
