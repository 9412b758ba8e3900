#include "platform/posix/posix_storage.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace hs {
namespace {

Error SystemError(std::string_view what, std::string_view name, int code) {
  return Error{
      std::string(what) + " " + std::string(name) + ": " + std::system_category().message(code),
      code};
}

Error BadName(std::string_view name) {
  return Error{"not a plain file name: \"" + std::string(name) + "\"", EINVAL};
}

// Closes a descriptor on every path out of a scope.
class FdGuard {
 public:
  explicit FdGuard(int fd) : _fd(fd) {}
  ~FdGuard() {
    if (_fd >= 0) ::close(_fd);
  }
  FdGuard(const FdGuard&) = delete;
  FdGuard& operator=(const FdGuard&) = delete;
  int Get() const { return _fd; }
  // Closes now and reports the result (a delayed write error may surface here).
  int Close() {
    const int result = ::close(_fd);
    _fd = -1;
    return result;
  }

 private:
  int _fd;
};

constexpr std::string_view kTemporaryMark = ".tmp-";

}  // namespace

FileSystemCalls FileSystemCalls::Real() {
  return FileSystemCalls{
      .write = [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
      .fsync = [](int fd) { return ::fsync(fd); },
      .rename = [](const char* from, const char* to) { return ::rename(from, to); },
      .fsyncFolder = [](int fd) { return ::fsync(fd); },
  };
}

PosixStorage::PosixStorage(std::string folder, FileSystemCalls calls)
    : _folder(std::move(folder)), _calls(std::move(calls)) {
  while (_folder.size() > 1 && _folder.back() == '/') _folder.pop_back();
  RemoveLeftoverTemporaries();
}

void PosixStorage::RemoveLeftoverTemporaries() const {
  DIR* dir = ::opendir(_folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view fileName = entry->d_name;
    const std::size_t mark = fileName.rfind(kTemporaryMark);
    if (fileName.size() > 1 && fileName.front() == '.' && mark != std::string_view::npos &&
        mark > 1 && fileName.size() - mark == kTemporaryMark.size() + 6) {
      leftovers.emplace_back(fileName);
    }
  }
  ::closedir(dir);
  for (const std::string& fileName : leftovers) ::unlink(PathOf(fileName).c_str());
}

bool PosixStorage::Exists(std::string_view name) const {
  if (!IsValidStorageName(name)) return false;
  struct stat info {};
  return ::stat(PathOf(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Result<std::string> PosixStorage::ReadAll(std::string_view name, std::size_t maxBytes) const {
  if (!IsValidStorageName(name)) return BadName(name);
  FdGuard fd(::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return SystemError("cannot open", name, errno);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return SystemError("cannot read", name, errno);
  if (!S_ISREG(info.st_mode)) return Error{std::string(name) + " is not a regular file", EINVAL};
  const auto tooLarge = [&] {
    return Error{std::string(name) + " is larger than " + std::to_string(maxBytes) + " bytes",
                 EFBIG};
  };
  if (static_cast<std::size_t>(info.st_size) > maxBytes) return tooLarge();
  std::string contents;
  contents.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemError("cannot read", name, errno);
    if (n == 0) break;
    if (contents.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
    contents.append(buffer, static_cast<std::size_t>(n));
  }
  return contents;
}

Status PosixStorage::WriteAll(int fd, std::string_view contents, std::string_view name) const {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = _calls.write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemError("cannot write", name, errno);
    if (n == 0) return SystemError("cannot write", name, EIO);
    done += static_cast<std::size_t>(n);
  }
  return {};
}

Status PosixStorage::Append(std::string_view name, std::string_view text) {
  if (!IsValidStorageName(name)) return BadName(name);
  FdGuard fd(::open(PathOf(name).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
  if (fd.Get() < 0) return SystemError("cannot open", name, errno);
  if (Status written = WriteAll(fd.Get(), text, name); !written) return written;
  if (fd.Close() != 0) return SystemError("cannot write", name, errno);
  return {};
}

Status PosixStorage::SyncFolder() const {
  FdGuard folder(::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() < 0) return SystemError("cannot open the folder", _folder, errno);
  if (_calls.fsyncFolder(folder.Get()) != 0)
    return SystemError("cannot sync the folder", _folder, errno);
  return {};
}

Status PosixStorage::ReplaceAtomically(std::string_view name, std::string_view contents) {
  if (!IsValidStorageName(name)) return BadName(name);
  std::string temporary =
      _folder + "/." + std::string(name) + std::string(kTemporaryMark) + "XXXXXX";
  FdGuard fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.Get() < 0) return SystemError("cannot create a temporary file for", name, errno);
  const auto fail = [&](Status status) {
    ::unlink(temporary.c_str());
    return status;
  };
  if (Status written = WriteAll(fd.Get(), contents, name); !written) return fail(written);
  if (_calls.fsync(fd.Get()) != 0) return fail(SystemError("cannot sync", name, errno));
  if (fd.Close() != 0) return fail(SystemError("cannot write", name, errno));
  if (_calls.rename(temporary.c_str(), PathOf(name).c_str()) != 0) {
    return fail(SystemError("cannot replace", name, errno));
  }
  return SyncFolder();
}

Status PosixStorage::Remove(std::string_view name) {
  if (!IsValidStorageName(name)) return BadName(name);
  if (::unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) {
    return SystemError("cannot remove", name, errno);
  }
  return {};
}

Status PosixStorage::Rename(std::string_view from, std::string_view to) {
  if (!IsValidStorageName(from)) return BadName(from);
  if (!IsValidStorageName(to)) return BadName(to);
  if (_calls.rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) {
    return SystemError("cannot rename", from, errno);
  }
  return SyncFolder();
}

}  // namespace hs
