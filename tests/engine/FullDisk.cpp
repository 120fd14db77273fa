/*
 * Registers an SQLite file layer that passes each call on to the real one, except that writes fail
 * with SQLITE_FULL while a flag is set. SQLite allocates one block per file; Open() opens the real
 * file in the rear part of it and puts a table of forwarding methods in front, and later calls
 * find the real file through Real(). The flag, the refusal count and both tables are shared by all
 * connections, so only one FullDisk may live at a time. Create it before the database is opened,
 * and close the database before it is destroyed.
 */
#include "tests/engine/FullDisk.h"

#include <sqlite3.h>

#include <cstring>

namespace engine::test {
namespace {

bool gFull = false;
int gRefused = 0;
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gVfs;
sqlite3_io_methods gMethods;
// Null until the first file has been opened; that is the sign that gMethods still has to be
// filled.
const sqlite3_io_methods* gRealMethods = nullptr;

// The wrapped file: our methods first, the real file right behind it.
struct File {
  // Must stay the first member: SQLite only knows a pointer to this part, and the casts to File
  // rely on both having the same address.
  sqlite3_file base;
  // Points just past this struct, into the space that szOsFile reserves. If File is 8 bytes, the
  // real file starts at byte 8 of the block.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }

int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // Refuses before the real file is touched, so a failed write leaves no partial data behind.
  if (gFull) {
    ++gRefused;
    return SQLITE_FULL;
  }
  return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
// Closes only the real file. The block that holds both parts belongs to SQLite, which releases it.
int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// The shared memory calls serve the write-ahead log's index. They are passed on even while the
// disk is full.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), offset, p); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // Leaves our method pointer null until the open has succeeded. SQLite then doesn't call Close()
  // after a failure, which is why the real file is closed here in that case.
  std::memset(file, 0, sizeof(File));
  const int rc = gReal->xOpen(gReal, name, file->real(), flags, outFlags);
  if (rc != SQLITE_OK) {
    // The real layer may have set its methods on failure; it then wants its close.
    if (file->real()->pMethods) file->real()->pMethods->xClose(file->real());
    return rc;
  }
  if (!gRealMethods) {
    gRealMethods = file->real()->pMethods;
    // The copy also takes over iVersion, by which SQLite decides whether it may call the shared
    // memory methods (version 2) and the fetch methods (version 3).
    gMethods = *gRealMethods;
    gMethods.xClose = Close;
    gMethods.xRead = Read;
    gMethods.xWrite = Write;
    gMethods.xTruncate = Truncate;
    gMethods.xSync = Sync;
    gMethods.xFileSize = FileSize;
    gMethods.xLock = Lock;
    gMethods.xUnlock = Unlock;
    gMethods.xCheckReservedLock = CheckReservedLock;
    gMethods.xFileControl = FileControl;
    gMethods.xSectorSize = SectorSize;
    gMethods.xDeviceCharacteristics = DeviceCharacteristics;
    gMethods.xShmMap = ShmMap;
    gMethods.xShmLock = ShmLock;
    gMethods.xShmBarrier = ShmBarrier;
    gMethods.xShmUnmap = ShmUnmap;
    gMethods.xFetch = Fetch;
    gMethods.xUnfetch = Unfetch;
  }
  // One table serves all files, since each forwarding method looks up the real file's own table at
  // every call.
  file->base.pMethods = &gMethods;
  return SQLITE_OK;
}

// The real layer gets its own object, not the wrapper that SQLite passes in, because it may keep
// data there.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return gReal->xDelete(gReal, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gReal->xAccess(gReal, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return gReal->xFullPathname(gReal, name, n, out); }
int Randomness(sqlite3_vfs*, int n, char* out) { return gReal->xRandomness(gReal, n, out); }
int Sleep(sqlite3_vfs*, int us) { return gReal->xSleep(gReal, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return gReal->xCurrentTime(gReal, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return gReal->xGetLastError(gReal, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gReal->xCurrentTimeInt64(gReal, out); }

}  // namespace

FullDisk::FullDisk() {
  // The built-in file layers are registered by this call, so the lookup below needs it when no
  // database has been opened yet.
  sqlite3_initialize();
  // No name asks for the current default. This has to come before the registration below, or the
  // wrapper would find itself and forward to itself without end.
  gReal = sqlite3_vfs_find(nullptr);
  gFull = false;
  gRefused = 0;
  gRealMethods = nullptr;
  std::memset(&gVfs, 0, sizeof gVfs);
  // Version 2 includes xCurrentTimeInt64 but not the system call methods of version 3, which this
  // table leaves null.
  gVfs.iVersion = 2;
  // SQLite allocates this many bytes per file: our part plus whatever the real layer asks for.
  gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
  gVfs.mxPathname = gReal->mxPathname;
  gVfs.zName = "pairlink-full-disk";
  gVfs.xOpen = Open;
  gVfs.xDelete = Delete;
  gVfs.xAccess = Access;
  gVfs.xFullPathname = FullPathname;
  gVfs.xRandomness = Randomness;
  gVfs.xSleep = Sleep;
  gVfs.xCurrentTime = CurrentTime;
  gVfs.xGetLastError = GetLastError;
  gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes it the default, so stores that open a database without naming a file layer go
  // through it unchanged.
  sqlite3_vfs_register(&gVfs, 1);
}

FullDisk::~FullDisk() {
  // SQLite keeps the pointer to gVfs, so it is taken out of the list before the real layer becomes
  // the default again.
  sqlite3_vfs_unregister(&gVfs);
  sqlite3_vfs_register(gReal, 1);
  gFull = false;
}

void FullDisk::SetFull(bool full) {
  // Counts anew only when the state changes from free to full. A repeated SetFull(true) keeps the
  // count, and after SetFull(false) it can still be read.
  if (full && !gFull) gRefused = 0;
  gFull = full;
}

int FullDisk::RefusedWrites() const { return gRefused; }

}  // namespace engine::test
