#pragma once
// The persistent data folder: the save file, its backup, the log file and the install id live
// here. Files are named by plain file names inside the folder ("GameData.dat"); a name holding a
// "/", a NUL byte, or that is "." or ".." is refused, so no name can reach outside the folder.
//
// Every operation returns its outcome (never throws). Error codes are the system's error numbers
// (ENOENT for a missing file, ENOSPC, EIO, ...) where one applies; messages name the file, never
// its contents.

#include <cstddef>
#include <string>
#include <string_view>

#include "util/result.hpp"

namespace hs {

class Storage {
 public:
  virtual ~Storage() = default;

  // The folder's path, for messages ("/home/ann/.local/share/HarbourSiege").
  virtual const std::string& DataFolder() const = 0;

  virtual bool Exists(std::string_view name) const = 0;

  // The whole file; an error when it is missing (code ENOENT), unreadable, or longer than
  // `maxBytes` (code EFBIG; nothing of it is returned).
  virtual Result<std::string> ReadAll(std::string_view name, std::size_t maxBytes) const = 0;

  // Adds `text` at the end, creating the file when missing. Not atomic: a crash may keep a part.
  virtual Status Append(std::string_view name, std::string_view text) = 0;

  // Replaces the whole file so that at every moment, crash or power loss included, it holds either
  // its old contents (or is missing, when it was) or the new ones, never a mix: the new contents
  // go to a temporary file in the same folder, which is flushed and synced, renamed over `name`,
  // and the folder is synced. On any failure the old file is left byte for byte as it was.
  virtual Status ReplaceAtomically(std::string_view name, std::string_view contents) = 0;

  // ReplaceAtomically that also keeps the file's old contents, when it existed, as
  // `previousName` (replacing what that held): the save record's way of keeping its last good
  // file. The new contents are written and synced before the old file is touched, so at every
  // moment `name` holds its old or its new contents, except for the instant between the two
  // renames, when it is missing and `previousName` holds the old contents. On failure `name`
  // keeps its old contents; should even putting them back fail, they are in `previousName`.
  virtual Status ReplaceKeepingPrevious(std::string_view name, std::string_view previousName,
                                        std::string_view contents) = 0;

  // Removes the file; removing a missing file succeeds.
  virtual Status Remove(std::string_view name) = 0;

  // Renames `from` to `to` atomically, replacing `to` when it exists (for setting a damaged file
  // aside, or keeping the last good one as a backup).
  virtual Status Rename(std::string_view from, std::string_view to) = 0;
};

// True for a plain file name that stays inside the folder.
inline bool IsValidStorageName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace hs
