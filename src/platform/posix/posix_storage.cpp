/*
 * Stores named files in a single folder; names to read or write are checked and turned into
 * fixed-size Path buffers before the file system is touched. Replacing a file goes through a
 * hidden temporary beside it: write, fsync, close, rename onto the target, then sync the folder.
 * ReplaceKeepingPrevious also saves the old file under a second name, by hard link where possible
 * and by moving it aside elsewhere. An error before the new file is in place is returned as such,
 * while a failed folder sync is reported inside a successful outcome.
 */
#include "platform/posix/posix_storage.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    // Cleared even when close fails: a second close could hit another file that has since been
    // given the same number.
    _fd = -1;
    return result;
  }

 private:
  int _fd;
};

constexpr std::string_view kTemporaryMark = ".hs-tmp-";
// The mark and the six characters mkostemp fills in.
constexpr std::string_view kTemporarySuffix = ".hs-tmp-XXXXXX";

// A file system without hard links answers link() with one of these.
bool NoHardLinks(int code) {
  return code == EPERM || code == EXDEV || code == ENOTSUP || code == EOPNOTSUPP ||
         code == EMLINK || code == ENOSYS;
}
static_assert(kTemporarySuffix.starts_with(kTemporaryMark));

Error TooLong(std::string_view name) {
  return Error{"the path of " + std::string(name) + " is too long", ENAMETOOLONG};
}

}  // namespace

PosixStorage::Path::Path(const std::string& folder, std::string_view prefix, std::string_view name,
                         std::string_view suffix) {
  const std::size_t length = folder.size() + 1 + prefix.size() + name.size() + suffix.size();
  // A length equal to the capacity is already too long, since the closing zero needs a byte.
  // Fits() tells the two cases apart, so callers test it before using the path.
  if (length >= kCapacity) {
    _text[0] = '\0';
    return;
  }
  char* at = _text.data();
  for (const std::string_view part :
       {std::string_view(folder), std::string_view("/"), prefix, name, suffix}) {
    at = std::copy(part.begin(), part.end(), at);
  }
  *at = '\0';
  _fits = true;
}

// "save" gives ".save.hs-tmp-XXXXXX". It lies in the target's folder because rename cannot cross
// file systems.
PosixStorage::Path PosixStorage::TemporaryFor(std::string_view name) const {
  return Path(_folder, ".", name, kTemporarySuffix);
}

FileSystemCalls FileSystemCalls::Real() {
  return FileSystemCalls{
      .write = [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
      .fsync = [](int fd) { return ::fsync(fd); },
      .rename = [](const char* from, const char* to) { return ::rename(from, to); },
      .link = [](const char* existing, const char* newName) { return ::link(existing, newName); },
      .fsyncFolder = [](int fd) { return ::fsync(fd); },
  };
}

// Trailing slashes go, but a lone "/" stays: "/data//" becomes "/data". With removeLeftovers set,
// no other process may be saving in the folder, because the sweep would delete its temporary file
// too.
PosixStorage::PosixStorage(std::string folder, FileSystemCalls calls, bool removeLeftovers)
    : _folder(std::move(folder)), _calls(std::move(calls)) {
  while (_folder.size() > 1 && _folder.back() == '/') _folder.pop_back();
  if (removeLeftovers) RemoveLeftoverTemporaries();
}

void PosixStorage::RemoveLeftoverTemporaries() const {
  DIR* dir = ::opendir(_folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view fileName = entry->d_name;
    const std::size_t mark = fileName.rfind(kTemporaryMark);
    // Matches what TemporaryFor and mkostemp produce: a dot, a name of at least one character, the
    // mark and six more. For ".save.hs-tmp-a1B2c3" the mark is at 5, and 19 - 5 equals 8 + 6.
    if (fileName.size() > 1 && fileName.front() == '.' && mark != std::string_view::npos &&
        mark > 1 && fileName.size() - mark == kTemporaryMark.size() + 6) {
      leftovers.emplace_back(fileName);
    }
  }
  ::closedir(dir);
  for (const std::string& fileName : leftovers) ::unlink(PathOf(fileName).CStr());
}

bool PosixStorage::Exists(std::string_view name) const {
  if (!IsValidStorageName(name)) return false;
  const Path path = PathOf(name);
  struct stat info {};
  return path.Fits() && ::stat(path.CStr(), &info) == 0 && S_ISREG(info.st_mode);
}

Result<std::string> PosixStorage::ReadAll(std::string_view name, std::size_t maxBytes) const {
  if (!IsValidStorageName(name)) return BadName(name);
  const Path path = PathOf(name);
  if (!path.Fits()) return TooLong(name);
  FdGuard fd(::open(path.CStr(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return SystemError("cannot open", name, errno);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return SystemError("cannot read", name, errno);
  if (!S_ISREG(info.st_mode)) return Error{std::string(name) + " is not a regular file", EINVAL};
  const auto tooLarge = [&] {
    return Error{std::string(name) + " is larger than " + std::to_string(maxBytes) + " bytes",
                 EFBIG};
  };
  // Refused before any memory is reserved. The loop below checks again, since the file may grow
  // after fstat. Exactly maxBytes is still accepted.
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

// Continues after short writes and signals until all is written. Empty contents succeed without a
// call.
Status PosixStorage::WriteAll(int fd, std::string_view contents, std::string_view name) const {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = _calls.write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemError("cannot write", name, errno);
    // A write that makes no progress would otherwise repeat forever.
    if (n == 0) return SystemError("cannot write", name, EIO);
    done += static_cast<std::size_t>(n);
  }
  return {};
}

// Adds to the file in place, without a temporary, so an error can leave part of the text behind.
// O_APPEND puts each write at the current end.
Status PosixStorage::Append(std::string_view name, std::string_view text) {
  if (!IsValidStorageName(name)) return BadName(name);
  const Path path = PathOf(name);
  if (!path.Fits()) return TooLong(name);
  FdGuard fd(::open(path.CStr(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
  if (fd.Get() < 0) return SystemError("cannot open", name, errno);
  if (Status written = WriteAll(fd.Get(), text, name); !written) return written;
  // Closed by hand, because the guard's destructor would drop the error.
  if (fd.Close() != 0) return SystemError("cannot write", name, errno);
  return {};
}

// Makes renames durable: fsync on a file covers its contents, not its name in the folder.
Status PosixStorage::SyncFolder() const {
  // O_RDONLY needs read permission on the folder; without it the folder cannot be synced at all.
  FdGuard folder(::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() < 0) return SystemError("cannot open the folder to sync it:", _folder, errno);
  if (_calls.fsyncFolder(folder.Get()) != 0)
    return SystemError("cannot sync the folder", _folder, errno);
  return {};
}

// On success a complete, synced and closed file stands under `temporary`. mkostemp writes the
// chosen characters into the path's own buffer, so the caller must use that same Path for the
// rename.
Status PosixStorage::WriteTemporary(Path& temporary, std::string_view name,
                                    std::string_view contents) const {
  if (!temporary.Fits()) return TooLong(name);
  // mkostemp creates the file 0600: the player's data stays private.
  FdGuard fd(::mkostemp(temporary.Data(), O_CLOEXEC));
  if (fd.Get() < 0) return SystemError("cannot create a temporary file for", name, errno);
  const auto fail = [&](Status status) {
    ::unlink(temporary.CStr());
    return status;
  };
  if (Status written = WriteAll(fd.Get(), contents, name); !written) return fail(written);
  // Must come before the rename, or a crash could leave the target name on contents that never
  // reached the disk. The error is built from errno before fail() calls unlink, which may change
  // it.
  if (_calls.fsync(fd.Get()) != 0) return fail(SystemError("cannot sync", name, errno));
  if (fd.Close() != 0) return fail(SystemError("cannot write", name, errno));
  return {};
}

// The rename swaps old contents for new in one step, so readers never see a mixture. An error
// returned means the old file is still in place; after the rename, only `synced` can report
// trouble.
WriteOutcome PosixStorage::ReplaceAtomically(std::string_view name, std::string_view contents) {
  if (!IsValidStorageName(name)) return BadName(name);
  const Path target = PathOf(name);
  if (!target.Fits()) return TooLong(name);
  Path temporary = TemporaryFor(name);
  if (Status written = WriteTemporary(temporary, name, contents); !written) return written;
  if (_calls.rename(temporary.CStr(), target.CStr()) != 0) {
    const int code = errno;
    ::unlink(temporary.CStr());
    return SystemError("cannot replace", name, code);
  }
  WriteOutcome done;
  done.synced = SyncFolder();
  return done;
}

WriteOutcome PosixStorage::ReplaceKeepingPrevious(std::string_view name,
                                                  std::string_view previousName,
                                                  std::string_view contents) {
  if (!IsValidStorageName(name)) return BadName(name);
  // With equal names the last rename would put the old contents back over the new ones.
  if (!IsValidStorageName(previousName) || previousName == name) return BadName(previousName);
  const Path target = PathOf(name);
  const Path previous = PathOf(previousName);
  if (!target.Fits() || !previous.Fits()) return TooLong(name);
  Path temporary = TemporaryFor(name);
  if (Status written = WriteTemporary(temporary, name, contents); !written) return written;

  WriteOutcome done;
  // The old file gets a second name first; the new one then takes `name` in one rename, and the
  // second name becomes the previous file in another: `name` is there at every moment.
  Path kept = TemporaryFor(previousName);
  const LinkResult link = LinkUnderNewName(target, kept);
  if (link == LinkResult::Unsupported) return ReplaceMovingAside(name, previousName, temporary);
  // Losing the backup does not stop the save: the new contents still go in, and previousKept
  // carries the error.
  if (link == LinkResult::Failed) {
    done.previousKept = SystemError("cannot keep the previous file", previousName, errno);
  }
  if (_calls.rename(temporary.CStr(), target.CStr()) != 0) {
    const int code = errno;
    ::unlink(temporary.CStr());
    if (link == LinkResult::Linked) ::unlink(kept.CStr());
    return SystemError("cannot replace", name, code);
  }
  // By now `name` holds the new contents and `kept` leads to the old ones. Without a link, as on a
  // first save, an existing previous file stays as it was.
  if (link == LinkResult::Linked && _calls.rename(kept.CStr(), previous.CStr()) != 0) {
    done.previousKept = SystemError("cannot keep the previous file", previousName, errno);
    ::unlink(kept.CStr());
  }
  done.synced = SyncFolder();  // one sync for every change of names
  return done;
}

// link() refuses a name that exists, so the placeholder is removed before linking. ENOENT means
// there is no old file yet, which is no error.
PosixStorage::LinkResult PosixStorage::LinkUnderNewName(const Path& existing, Path& newName) const {
  if (!newName.Fits()) return LinkResult::Failed;
  // mkostemp picks a free name; the link takes it over.
  const int fd = ::mkostemp(newName.Data(), O_CLOEXEC);
  if (fd < 0) return LinkResult::Failed;
  ::close(fd);
  ::unlink(newName.CStr());
  if (_calls.link(existing.CStr(), newName.CStr()) == 0) return LinkResult::Linked;
  const int code = errno;
  if (code == ENOENT) return LinkResult::NothingToKeep;
  errno = code;
  return NoHardLinks(code) ? LinkResult::Unsupported : LinkResult::Failed;
}

// Fallback without hard links, entered with `temporary` already written and synced. The first
// rename also replaces any older previous file.
WriteOutcome PosixStorage::ReplaceMovingAside(std::string_view name, std::string_view previousName,
                                              const Path& temporary) {
  const Path target = PathOf(name);
  const Path previous = PathOf(previousName);
  WriteOutcome done;
  // Between these two renames `name` is missing and `previousName` holds the old contents.
  bool movedAside = false;
  // ENOENT means there was no old file. After another error the save goes on, and the next rename
  // replaces the old file without a backup.
  if (_calls.rename(target.CStr(), previous.CStr()) == 0) {
    movedAside = true;
  } else if (errno != ENOENT) {
    done.previousKept = SystemError("cannot keep the previous file", previousName, errno);
  }
  if (_calls.rename(temporary.CStr(), target.CStr()) != 0) {
    // Saved before the rollback, whose calls may change errno.
    const int code = errno;
    // Put the old file back under its own name; should that fail too, the previous file holds it.
    if (movedAside) (void)_calls.rename(previous.CStr(), target.CStr());
    ::unlink(temporary.CStr());
    return SystemError("cannot replace", name, code);
  }
  done.synced = SyncFolder();
  return done;
}

// An empty prefix selects every valid name. A folder that cannot be opened gives an empty list,
// just like one without matches.
std::vector<std::string> PosixStorage::List(std::string_view prefix) const {
  std::vector<std::string> names;
  DIR* dir = ::opendir(_folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view fileName = entry->d_name;
    if (fileName.starts_with(prefix) && IsValidStorageName(fileName)) names.emplace_back(fileName);
  }
  ::closedir(dir);
  // readdir promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

Status PosixStorage::Remove(std::string_view name) {
  if (!IsValidStorageName(name)) return BadName(name);
  const Path path = PathOf(name);
  if (!path.Fits()) return TooLong(name);
  // A file that is already gone counts as removed, so the call can be repeated.
  if (::unlink(path.CStr()) != 0 && errno != ENOENT) {
    return SystemError("cannot remove", name, errno);
  }
  return {};
}

// Replaces an existing `to`, while a missing `from` is an error. As in ReplaceAtomically, a failed
// sync does not undo the rename.
WriteOutcome PosixStorage::Rename(std::string_view from, std::string_view to) {
  if (!IsValidStorageName(from)) return BadName(from);
  if (!IsValidStorageName(to)) return BadName(to);
  const Path source = PathOf(from);
  const Path target = PathOf(to);
  if (!source.Fits() || !target.Fits()) return TooLong(from);
  if (_calls.rename(source.CStr(), target.CStr()) != 0) {
    return SystemError("cannot rename", from, errno);
  }
  WriteOutcome done;
  done.synced = SyncFolder();
  return done;
}

}  // namespace hs
