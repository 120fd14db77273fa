// Prefs on SQLite. The whole table is read into memory at open, so reads never touch the
// file; writes collect as pending changes until Save() commits them together. WAL with
// synchronous=FULL makes a committed Save survive a kill or power loss.
#include "engine/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
// Stored in the type column, and equal to the index of the same type in Value: Write saves
// v.index() and Load compares with these. Reordering either one would misread existing files.
enum : int { kInt = 0, kFloat = 1, kString = 2 };

// Open moves a Damaged or NotAStore file aside and starts afresh, but leaves a Failed one in
// place, since a lock or a missing permission says nothing against its contents.
enum class OpenResult { Ok, Damaged, NotAStore, Failed };
enum class Mode { ReadWrite, ReadOnly };

using Cache = std::unordered_map<std::string, Value>;

// A read-only URI of `path`: the characters a URI gives meaning to are escaped.
std::string ReadOnlyUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (const char c : path) {
    // '%' is escaped too, or a literal "%20" in a file name would be decoded to a space. '?' is
    // 0x3F, so "a?b" becomes "a%3Fb".
    if (c == '%' || c == '?' || c == '#') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += hex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + query;
}

bool IsDamageCode(int rc) {
  // Extended codes carry the primary one in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xff gives 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs a statement without results; on error writes the message into `error`.
int Exec(sqlite3* db, const char* sql, std::string& error) {
  char* msg = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK) error = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return rc;
}

}  // namespace

// cache is what the getters see, pending is how it differs from the disk. Setters change both; a
// successful Save empties pending.
struct Prefs::Impl {
  std::string path;
  sqlite3* db = nullptr;
  // The store could not be opened on disk: values live in memory and Save reports failure.
  bool diskLost = false;
  // Opened for reading only (a read-only folder or medium): the values are there, writes wait.
  bool readOnly = false;
  // The last save did not reach the disk; logged once when it starts and once when it ends.
  bool failing = false;
  Cache cache;
  // Changed keys since the last Save; nullopt = deleted.
  std::unordered_map<std::string, std::optional<Value>> pending;

  ~Impl() { Close(); }

  void Close() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  // Opens `file` and reads every value; the cache is replaced only when all of it succeeded.
  OpenResult TryOpen(const std::string& file, std::string& error, Mode mode = Mode::ReadWrite) {
    // The old connection goes first, so after any failure db is null, which Save takes as a reason
    // to reopen.
    Close();
    // NOMUTEX leaves out SQLite's own locking of the connection, so one Prefs must not be used by
    // two threads at once.
    const int flags = mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX
                                              : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
      error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      Close();
      return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    // Checked first: a damaged file must not be written to before it is moved aside.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(check);
      if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        const std::string verdict = text ? text : "";
        if (verdict != "ok") {
          sqlite3_finalize(check);
          error = "integrity check: " + verdict;
          Close();
          return OpenResult::Damaged;
        }
        // A row is a success here; without this the test below would treat SQLITE_ROW as an error.
        rc = SQLITE_OK;
      }
    }
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
      error = sqlite3_errmsg(db);
      sqlite3_finalize(check);
      Close();
      return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_finalize(check);

    bool hasTable = false;
    // Runs ahead of the journal and table statements, because those write to the file and it may
    // belong to another program.
    const OpenResult schema = CheckSchema(error, hasTable);
    if (schema != OpenResult::Ok) {
      Close();
      return schema;
    }
    if (mode == Mode::ReadWrite) {
      rc = Exec(db, "PRAGMA journal_mode=WAL", error);
      if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA synchronous=FULL", error);
      // value has no declared type, so SQLite keeps the storage class that was bound, which Load
      // checks against type.
      if (rc == SQLITE_OK)
        rc = Exec(db,
                  "CREATE TABLE IF NOT EXISTS prefs ("
                  "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                  error);
      // If a statement above failed, rc keeps Load from running. In read-only mode a store without
      // the table just loads as empty.
      hasTable = true;
    }
    Cache loaded;
    if (rc == SQLITE_OK && hasTable) rc = Load(error, loaded);
    if (rc != SQLITE_OK) {
      Close();
      return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    cache = std::move(loaded);
    return OpenResult::Ok;
  }

  // A file of ours holds no table or our "prefs" table with its three columns; anything else
  // belongs to someone else and is never written to.
  OpenResult CheckSchema(std::string& error, bool& hasTable) {
    std::vector<std::string> tables;
    std::vector<std::string> columns;
    // Collects one text column of each row. rc is set back to SQLITE_OK after a row to keep the
    // loop going; the normal end is SQLITE_DONE, returned as SQLITE_OK.
    const auto names = [&](const char* sql, int column, std::vector<std::string>& into) {
      sqlite3_stmt* st = nullptr;
      int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
      while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
        into.emplace_back(t ? t : "");
        rc = SQLITE_OK;
      }
      if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
      sqlite3_finalize(st);
      return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };
    int rc = names("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", 0, tables);
    if (rc == SQLITE_OK && std::find(tables.begin(), tables.end(), "prefs") != tables.end())
      rc = names("PRAGMA table_info(prefs)", 1, columns);
    if (rc != SQLITE_OK) return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
    hasTable = !columns.empty();
    if (tables.empty()) return OpenResult::Ok;
    if (!hasTable) {
      error = "other tables and no prefs table";
      return OpenResult::NotAStore;
    }
    std::sort(columns.begin(), columns.end());
    if (columns != std::vector<std::string>{"key", "type", "value"}) {
      error = "a prefs table with other columns";
      return OpenResult::NotAStore;
    }
    return OpenResult::Ok;
  }

  // Fills into only with rows whose type number and SQLite storage class agree. A row that is
  // skipped stays in the file until its key is set or deleted.
  int Load(std::string& error, Cache& into) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
      error = sqlite3_errmsg(db);
      return rc;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (!k) continue;
      const std::string key(k, static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
      const int type = sqlite3_column_int(st, 1);
      if (type == kInt && sqlite3_column_type(st, 2) == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(st, 2);
        // 3000000000 fits SQLite's 64 bits but not int, so it falls through to the warning instead
        // of being cut down.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
          into[key] = static_cast<int>(v);
          continue;
        }
      } else if (type == kFloat && sqlite3_column_type(st, 2) == SQLITE_FLOAT) {
        into[key] = static_cast<float>(sqlite3_column_double(st, 2));
        continue;
      } else if (type == kString && sqlite3_column_type(st, 2) == SQLITE_TEXT) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        into[key] = std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 2)));
        continue;
      }
      Log::Warning("prefs: stored value of \"" + key + "\" has an unexpected type; ignored");
    }
    if (rc != SQLITE_DONE) {
      error = sqlite3_errmsg(db);
      sqlite3_finalize(st);
      return rc;
    }
    sqlite3_finalize(st);
    return SQLITE_OK;
  }

  // Renames the file and its WAL companions out of the way, keeping them for inspection.
  void MoveAside(const std::string& what) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string target = path + ".corrupt-" + std::to_string(stamp);
    // The companions go along with their new base name, as in "p.corrupt-100" and
    // "p.corrupt-100-wal". A log left behind could be applied to the fresh store made at the old
    // path.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::error_code ec;
      const std::string from = path + suffix;
      if (!std::filesystem::exists(from, ec)) continue;
      std::filesystem::rename(from, target + suffix, ec);
      if (ec) {
        // Could not rename: remove it so the fresh store does not reopen the damage.
        Log::Error("prefs: could not move " + from + " aside: " + ec.message());
        std::filesystem::remove(from, ec);
      }
    }
    Log::Error("prefs: store " + path + " " + what + "; moved aside to " + target + "; starting with a fresh store");
  }

  // Reads what a folder that cannot be written holds: read-only, then (without a shared-memory
  // file beside it) as an unchanging file.
  bool OpenReadOnly(std::string& error) {
    // immutable=1 comes second because SQLite then skips locking and the WAL, so changes not yet
    // checkpointed are not seen.
    if (TryOpen(ReadOnlyUri(path, "?mode=ro"), error, Mode::ReadOnly) == OpenResult::Ok) return true;
    return TryOpen(ReadOnlyUri(path, "?immutable=1"), error, Mode::ReadOnly) == OpenResult::Ok;
  }

  // A store that could not be written is opened again for writing; the values read from disk
  // then take the pending changes on top.
  bool Reopen(std::string& error) {
    Cache kept = cache;
    if (TryOpen(path, error) != OpenResult::Ok) {
      cache = std::move(kept);
      return false;
    }
    // With a=1 and b=2 on disk, and a=5 and a deletion of b pending, the cache ends as a=5 alone.
    // pending is kept for Write.
    for (const auto& [key, value] : pending) {
      if (value) cache[key] = *value;
      else cache.erase(key);
    }
    readOnly = false;
    diskLost = false;
    return true;
  }

  // Logs just on the step from working to failing, so repeated failed saves add one line; Save
  // clears the flag.
  void Fail(const std::string& why) {
    if (!failing) Log::Error("prefs: cannot save to " + path + " (" + why + "); changes are kept and saving is retried");
    failing = true;
  }

  // Both flags are set up front: diskLost makes Save try the real path again instead of writing to
  // memory, and failing stops Fail from logging what Open has already reported.
  void OpenMemoryFallback() {
    std::string error;
    diskLost = true;
    failing = true;
    if (TryOpen(":memory:", error) != OpenResult::Ok)
      Log::Error("prefs: in-memory store failed: " + error);
  }

  void Set(const std::string& key, Value v) {
    // pending holds one entry per key, so several writes before a Save cost one statement with the
    // last value.
    cache[key] = v;
    pending[key] = std::move(v);
  }

  // Applies all of pending in one transaction, or nothing. It leaves pending alone, so the caller
  // can retry after false.
  bool Write(std::string& error) {
    // IMMEDIATE takes the write lock now, so a busy database shows up here and not midway.
    if (Exec(db, "BEGIN IMMEDIATE", error) != SQLITE_OK) return false;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    bool ok =
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?,?,?)", -1,
                           &put, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
    for (auto it = pending.begin(); ok && it != pending.end(); ++it) {
      const std::string& key = it->first;
      sqlite3_stmt* st = it->second ? put : del;
      // A stepped statement must be reset before it can be bound again, and old bindings outlive
      // the reset.
      sqlite3_reset(st);
      sqlite3_clear_bindings(st);
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (it->second) {
        const Value& v = *it->second;
        sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
        if (auto* i = std::get_if<int>(&v)) sqlite3_bind_int(st, 3, *i);
        else if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(st, 3, static_cast<double>(*f));
        else {
          const auto& s = std::get<std::string>(v);
          sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
      }
      ok = sqlite3_step(st) == SQLITE_DONE;
    }
    // Read before the finalize calls and ROLLBACK, which can replace the connection's last
    // message.
    if (!ok) error = sqlite3_errmsg(db);
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && Exec(db, "COMMIT", error) == SQLITE_OK) return true;
    std::string ignored;
    Exec(db, "ROLLBACK", ignored);
    return false;
  }
};

// Falls back step by step: the file itself, a fresh store after moving a bad file aside, the old
// file read-only, then memory. The result is never null; IsSaving is false when one of the last
// two was used.
std::unique_ptr<Prefs> Prefs::Open(const std::string& path) {
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  std::string error;
  const bool onDisk = path != ":memory:";
  std::error_code ec;
  OpenResult result = OpenResult::Failed;
  // SQLite would report a folder as a plain failure; naming it NotAStore gets it moved aside so a
  // file can take the path.
  if (onDisk && std::filesystem::is_directory(path, ec)) {
    result = OpenResult::NotAStore;
    error = "a folder";
  } else {
    result = impl->TryOpen(path, error);
  }
  if ((result == OpenResult::Damaged || result == OpenResult::NotAStore) && onDisk) {
    Log::Error("prefs: " + path + " failed to open: " + error);
    impl->MoveAside(result == OpenResult::Damaged ? "was damaged" : "is not a preferences store (" + error + ")");
    error.clear();
    result = impl->TryOpen(path, error);
  }
  if (result == OpenResult::Failed && onDisk && std::filesystem::is_regular_file(path, ec)) {
    std::string readError;
    if (impl->OpenReadOnly(readError)) {
      Log::Error("prefs: " + path + " can be read but not written (" + error +
                 "); changes are kept and saving is retried");
      impl->readOnly = true;
      impl->failing = true;
      result = OpenResult::Ok;
    }
  }
  if (result != OpenResult::Ok) {
    Log::Error("prefs: cannot open " + path + " (" + error + "); values will not be kept");
    impl->OpenMemoryFallback();
  }
  return std::unique_ptr<Prefs>(new Prefs(std::move(impl)));
}

Prefs::Prefs(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Prefs::~Prefs() = default;

// No conversion between types: a key stored as float 2.0 gives the default here, as does a missing
// key.
int Prefs::GetInt(const std::string& key, int defaultValue) const {
  auto it = impl_->cache.find(key);
  if (it == impl_->cache.end()) return defaultValue;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
  auto it = impl_->cache.find(key);
  if (it == impl_->cache.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = impl_->cache.find(key);
  if (it == impl_->cache.end()) return defaultValue;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

std::vector<std::string> Prefs::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(impl_->cache.size());
  for (const auto& [key, value] : impl_->cache) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

void Prefs::SetInt(const std::string& key, int value) { impl_->Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { impl_->Set(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { impl_->Set(key, value); }

void Prefs::DeleteKey(const std::string& key) {
  impl_->cache.erase(key);
  // The deletion is recorded even for a key not in the cache, since the file may hold a row that
  // Load skipped.
  impl_->pending[key] = std::nullopt;
}

bool Prefs::HasKey(const std::string& key) const { return impl_->cache.count(key) != 0; }
bool Prefs::HasPending() const { return !impl_->pending.empty(); }

// False from a failed save or a fallback at opening until a Save commits; a store that opened
// normally starts as true.
bool Prefs::IsSaving() const { return !impl_->failing; }

bool Prefs::Save() {
  Impl& s = *impl_;
  // With nothing to write this succeeds even while the store is failing, and failing is left as it
  // was.
  if (s.pending.empty()) return true;
  std::string error;
  // A store that is read-only, lost or closed is reopened before writing. A path of ":memory:" has
  // no file to return to, so error stays empty and the general text below is used.
  if ((s.readOnly || s.diskLost || !s.db) && (s.path == ":memory:" || !s.Reopen(error))) {
    s.Fail(error.empty() ? "the store is not open" : error);
    return false;
  }
  if (!s.Write(error)) {
    s.Fail("save failed: " + error);
    return false;
  }
  // Cleared only after the commit; every failure above returns with the changes still queued.
  s.pending.clear();
  if (s.failing) Log::Info("prefs: saving to " + s.path + " again; nothing was lost");
  s.failing = false;
  return true;
}

}  // namespace engine
