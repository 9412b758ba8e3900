#pragma once
// One game per data folder: an exclusive flock on the lock file "HarbourSiege.lock" in it, held
// while the object lives (the system drops it when the process ends, however it ends). A second
// instance on the same folder would otherwise delete the first one's temporary file mid-save
// and interleave its saves with the first one's.

#include <string>

#include "util/result.hpp"

namespace hs {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "HarbourSiege.lock";

  // The lock, or an error: code EWOULDBLOCK with "Harbour Siege is already running with the
  // data folder ..." when another process holds it, else the reason the lock file could not be
  // opened or locked.
  static Result<DataFolderLock> Acquire(const std::string& folder);

  DataFolderLock(DataFolderLock&& other) noexcept : _fd(other._fd) { other._fd = -1; }
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : _fd(fd) {}
  int _fd = -1;
};

}  // namespace hs
