"""The game under test driven through `--script -`: one command a line, one answer line back."""
import subprocess


class ScriptGame:
    def __init__(self, pairlink, data, *extra):
        self.proc = subprocess.Popen([pairlink, "--headless", "--data-dir", data, *extra, "--script", "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, bufsize=1)

    def run(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise SystemExit("pairlink ended while answering %r" % command)
            line = line.rstrip("\n")
            # Each command answers with one line starting with its name (tree adds more).
            if line.startswith(command.split()[0] + ":") or line.startswith("error:"):
                return line

    def quit(self):
        self.run("quit")
        return self.proc.wait()
