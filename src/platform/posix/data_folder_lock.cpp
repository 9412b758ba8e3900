/*
 * Guards a data folder with an exclusive flock: Acquire opens and locks the file, and the
 * resulting object carries the descriptor through moves until its destructor closes it.
 */
#include "platform/posix/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace hs {

Result<DataFolderLock> DataFolderLock::Acquire(const std::string& folder) {
  const std::string path = folder + "/" + kFileName;
  // O_CLOEXEC keeps started programs from inheriting the descriptor, which would hold the lock
  // after the game exits.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int code = errno;
    return Error{"cannot open the lock file " + path + ": " + std::system_category().message(code),
                 code};
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close() may change errno.
    const int code = errno;
    ::close(fd);
    if (code == EWOULDBLOCK) {
      return Error{"Harbour Siege is already running with the data folder " + folder +
                       " (one game per data folder; --data-dir chooses another)",
                   EWOULDBLOCK};
    }
    return Error{"cannot lock " + path + ": " + std::system_category().message(code), code};
  }
  return DataFolderLock(fd);
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    // The lock held so far is released before the other one is taken over.
    if (_fd >= 0) ::close(_fd);
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);  // closing the last descriptor releases the lock
}

}  // namespace hs
