#!/usr/bin/python3
"""CPU and memory of a level-2 board in play in a real window under Xvfb.

  bench/window/board_cpu.py [BUILD_DIR] [SECONDS]

Starts Xvfb, the game in a window on a fresh data folder of a returning player (tutorial done,
level 2), plays the first pair through the automation (board, the kuvboard move test, tapcell)
so the clock runs and the idle hint pulses, then reads the process's CPU ticks from /proc over
SECONDS (default 30) and its peak resident memory. The last line is the figure:
"board cpu: N.N % of one core over S s, peak memory M MiB".
"""
import os
import select
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "build", "release")
SECONDS = float(sys.argv[2]) if len(sys.argv) > 2 else 30.0
GAME = os.path.join(BUILD, "app", "pairlink", "pairlink")
KUVBOARD = os.path.join(BUILD, "app", "kuvboard", "kuvboard")


def returning_player(folder):
    db = sqlite3.connect(os.path.join(folder, "prefs.sqlite"))
    db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")
    for key, value in (("KUV_GUIDE", 1), ("KUVMaxNum", 2)):
        db.execute("INSERT OR REPLACE INTO prefs VALUES(?, 0, ?)", (key, value))
    db.commit()
    db.close()


class Game:
    def __init__(self, display, folder):
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        self.proc = subprocess.Popen([GAME, "--data-dir", folder, "--script", "-"], env=env,
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def run(self, command, timeout=30):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        name = command.split()[0]
        end = time.time() + timeout
        while time.time() < end:
            ready, _, _ = select.select([self.proc.stdout], [], [], end - time.time())
            if not ready:
                break
            line = self.proc.stdout.readline()
            if not line:
                break
            if line.startswith(name + ":") or line.startswith("error:"):
                return line.strip()
        raise RuntimeError("no answer to " + command)

    def ticks(self):
        with open("/proc/%d/stat" % self.proc.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime + stime

    def peak_kib(self):
        with open("/proc/%d/status" % self.proc.pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0


def first_move(board_line):
    rows = board_line[len("board: "):].split(" / ")
    query = "board %d %d\n" % (len(rows[0].split()), len(rows)) + "".join("row %s\n" % r for r in rows) + "anymove\n"
    out = subprocess.run([KUVBOARD], input=query, capture_output=True, text=True, check=True).stdout.split("\n")
    move = [line for line in out if line.startswith("move ")]
    return [int(v) for v in move[0].split()[1:5]] if move else None


def main():
    if not shutil.which("Xvfb"):
        print("board cpu: Xvfb is not installed (scripts/setup.sh installs it)")
        return 2
    display = ":%d" % (90 + os.getpid() % 50)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1400x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    folder = tempfile.mkdtemp(prefix="pairlink-cpu-")
    game = None
    try:
        time.sleep(1.0)
        returning_player(folder)
        game = Game(display, folder)
        for _ in range(60):
            if game.run("windows").endswith("GameWnd"):
                break
            game.run("wait 500")
        move = None
        for _ in range(20):
            move = first_move(game.run("board"))
            if move:
                break
            game.run("wait 500")
        if not move:
            print("board cpu: no move on the board")
            return 1
        game.run("tapcell %d %d" % (move[0], move[1]))
        game.run("tapcell %d %d" % (move[2], move[3]))
        time.sleep(3.0)  # the pair's effects settle; the clock runs, the hint comes
        hz = os.sysconf("SC_CLK_TCK")
        start, t0 = game.ticks(), time.time()
        time.sleep(SECONDS)
        used, elapsed = game.ticks() - start, time.time() - t0
        peak = game.peak_kib() / 1024.0
        clock = game.run("pref BoxCurTime")
        game.run("quit")
        print("clock after the run: " + clock)
        print("board cpu: %.1f %% of one core over %.0f s, peak memory %.0f MiB" %
              (100.0 * used / hz / elapsed, elapsed, peak))
        return 0
    finally:
        if game and game.proc.poll() is None:
            game.proc.kill()
        xvfb.terminate()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
