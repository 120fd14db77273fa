#!/usr/bin/python3
"""make_save.py FILE KEY=INT ...: writes a store as the game keeps it, with these int values."""
import sqlite3
import sys

db = sqlite3.connect(sys.argv[1])
db.execute("PRAGMA journal_mode=WAL")
db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")
for pair in sys.argv[2:]:
    key, value = pair.split("=")
    db.execute("INSERT OR REPLACE INTO prefs VALUES (?, 0, ?)", (key, int(value)))
db.commit()
db.close()
