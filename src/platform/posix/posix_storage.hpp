#pragma once
// Storage on a POSIX file system: one folder, plain file names, atomic replace by temporary file,
// fsync and rename. Paths are built on the stack, so reads of state and replaces allocate nothing
// unless they fail (only error messages are built on the heap). The few calls whose failure matters
// for atomicity go through FileSystemCalls, so tests can make exactly one of them fail (ENOSPC at
// the write, EIO at a sync, ...) against the real code path.

#include <sys/types.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "host/services/storage.hpp"

namespace hs {

struct FileSystemCalls {
  // Each behaves like the POSIX call of the same name: -1 with errno set on failure.
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  std::function<int(int fd)> fsync;  // the temporary file before its rename
  std::function<int(const char* from, const char* to)> rename;
  std::function<int(const char* existing, const char* newName)> link;  // keeping the previous file
  std::function<int(int folderFd)> fsyncFolder;                        // the folder after a rename

  static FileSystemCalls Real();
};

class PosixStorage final : public Storage {
 public:
  // `folder` must exist (see ResolveDataFolder). With `removeLeftovers` (the caller holds the
  // folder's lock), removes temporary files that a crash during an earlier replace may have
  // left behind.
  explicit PosixStorage(std::string folder, FileSystemCalls calls = FileSystemCalls::Real(),
                        bool removeLeftovers = true);

  const std::string& DataFolder() const override { return _folder; }
  bool Exists(std::string_view name) const override;
  Result<std::string> ReadAll(std::string_view name, std::size_t maxBytes) const override;
  Status Append(std::string_view name, std::string_view text) override;
  WriteOutcome ReplaceAtomically(std::string_view name, std::string_view contents) override;
  // Temporary file written and synced; the old file hard-linked under a second temporary name;
  // the first temporary renamed over `name`; the second over `previousName`; one sync of the
  // folder. `name` never goes missing, and a failure leaves both files as they were. Where hard
  // links are not supported (EPERM, EXDEV, ENOTSUP, EMLINK, ENOSYS), the old file is renamed to
  // `previousName` and the temporary over `name` instead.
  WriteOutcome ReplaceKeepingPrevious(std::string_view name, std::string_view previousName,
                                      std::string_view contents) override;
  std::vector<std::string> List(std::string_view prefix) const override;
  Status Remove(std::string_view name) override;
  WriteOutcome Rename(std::string_view from, std::string_view to) override;

  // Temporary files are hidden siblings: "." + name + ".hs-tmp-" + six random characters. Only
  // that pattern is ever removed, so a shared folder's other files (".x.tmp-abcdef" included)
  // are left alone; the caller holds the data folder's lock (data_folder_lock.hpp), so no other
  // instance is writing one.
  void RemoveLeftoverTemporaries() const;

 private:
  // A path inside the folder, built in place: folder + "/" + prefix + name + suffix.
  class Path {
   public:
    static constexpr std::size_t kCapacity = 4096;  // PATH_MAX on Linux, terminator included

    Path(const std::string& folder, std::string_view prefix, std::string_view name,
         std::string_view suffix = {});
    // False when the path would not fit (then it is empty).
    bool Fits() const { return _fits; }
    char* Data() { return _text.data(); }
    const char* CStr() const { return _text.data(); }

   private:
    std::array<char, kCapacity> _text;
    bool _fits = false;
  };

  Path PathOf(std::string_view name) const { return Path(_folder, {}, name); }
  Status WriteAll(int fd, std::string_view contents, std::string_view name) const;
  // Creates `temporary` (a mkostemp pattern, rewritten to the file's path), writes the contents,
  // syncs and closes it; on failure it is removed again.
  Status WriteTemporary(Path& temporary, std::string_view name, std::string_view contents) const;
  Path TemporaryFor(std::string_view name) const;
  Status SyncFolder() const;
  enum class LinkResult { Linked, NothingToKeep, Unsupported, Failed };  // errno set on Failed
  // Links `existing` under a free name made from the mkostemp pattern `newName`.
  LinkResult LinkUnderNewName(const Path& existing, Path& newName) const;
  // The old order, for file systems without hard links.
  WriteOutcome ReplaceMovingAside(std::string_view name, std::string_view previousName,
                                  const Path& temporary);

  std::string _folder;
  FileSystemCalls _calls;
};

}  // namespace hs
