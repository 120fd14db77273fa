// A full disk for store tests: while it lives, SQLite's default file layer is wrapped so that
// every write (database and log file alike) fails as on a full disk once SetFull(true) is
// called; reads and everything else go to the real files.
#pragma once

namespace engine::test {

class FullDisk {
public:
  FullDisk();  // installs the wrapper as SQLite's default
  ~FullDisk();  // puts the real file layer back
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void SetFull(bool full);
  // Writes refused since the disk last filled up.
  int RefusedWrites() const;
};

}  // namespace engine::test
