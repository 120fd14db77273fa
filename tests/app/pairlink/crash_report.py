#!/usr/bin/python3
"""crash_report.py PAIRLINK SETTINGS DATA: the game dies of SIGSEGV while a window is open; the
exit status says so and the data folder holds a report naming that window. The next start sends
it once to the remote error log (a server on loopback) and removes it; the start after that
sends no crash report.
"""
import http.server
import json
import os
import shutil
import signal
import sys
import threading
import time
import urllib.parse

from script_game import ScriptGame

PAIRLINK, SETTINGS, DATA = sys.argv[1:4]
REPORT = os.path.join(DATA, "crash-report.txt")
received = []


class LogHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        query = urllib.parse.parse_qs(urllib.parse.urlparse(self.path).query)
        received.extend(query.get("log", []))
        self.send_response(200)
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"ok")

    def log_message(self, *args):
        pass


def Game(settings):
    return ScriptGame(PAIRLINK, DATA, "--settings", settings)


def crash_reports():
    return [r for r in received if "fatal signal" in r]


def main():
    shutil.rmtree(DATA, ignore_errors=True)
    os.makedirs(DATA)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), LogHandler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    with open(SETTINGS, encoding="utf-8") as f:
        settings = json.load(f)
    settings["logHost"] = "http://127.0.0.1:%d" % server.server_address[1]
    settings_file = os.path.join(DATA, "settings.json")
    with open(settings_file, "w", encoding="utf-8") as f:
        json.dump(settings, f)

    failures = []
    game = Game(settings_file)
    game.run("wait 3000")
    top = game.run("windows").split()[-1]
    game.proc.send_signal(signal.SIGSEGV)
    status = game.proc.wait()
    print("crashed with", status, "over", top)
    if status != -signal.SIGSEGV:
        failures.append("exit status %d, wanted death by SIGSEGV" % status)
    try:
        with open(REPORT, encoding="utf-8") as f:
            report = f.read()
    except OSError as e:
        raise SystemExit("no crash report: %s" % e)
    if report != "pairlink crash\nsignal: SIGSEGV 11\nwindow: %s\n" % top:
        failures.append("report reads %r" % report)

    game = Game(settings_file)
    for _ in range(50):
        if crash_reports():
            break
        game.run("wait 100")
    game.run("wait 500")
    wanted = "\nException: fatal signal SIGSEGV (11) at the last run, window: %s\n" % top
    got = crash_reports()
    if len(got) != 1 or wanted not in got[0]:
        failures.append("the next start sent %r" % got)
    if os.path.exists(REPORT):
        failures.append("the report is still on disk after the next start")
    if game.quit() != 0:
        failures.append("the next start did not end cleanly")

    game = Game(settings_file)
    game.run("wait 1500")
    if len(crash_reports()) != 1:
        failures.append("the third start sent it again: %r" % crash_reports())
    game.quit()
    server.shutdown()
    for f in failures:
        print(f)
    if not failures:
        shutil.rmtree(DATA, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
