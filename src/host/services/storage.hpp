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
#include <utility>
#include <vector>

#include "util/result.hpp"

namespace hs {

// The outcome of a replace or rename: failed (as a Status: nothing changed), or done, with what
// could not be done as well. Converts to its Status, so callers that only care whether the new
// contents are in place read it as one.
class WriteOutcome : public Status {
 public:
  WriteOutcome() = default;
  WriteOutcome(Status done) : Status(std::move(done)) {}   // NOLINT: implicit, as Status is
  WriteOutcome(Error error) : Status(std::move(error)) {}  // NOLINT

  // Done, but the old contents could not be kept as the previous file (ReplaceKeepingPrevious
  // only): keeping them is best effort, the new record lands anyway.
  Status previousKept;
  // Done, but the folder could not be synced: the change is in place for every process, but
  // may not survive a power loss.
  Status synced;
};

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
  // and the folder is synced. On any failure the old file is left byte for byte as it was; a
  // folder that cannot be synced after the rename is a note (`synced`), not a failure.
  virtual WriteOutcome ReplaceAtomically(std::string_view name, std::string_view contents) = 0;

  // ReplaceAtomically that also keeps the file's old contents, when it existed, as
  // `previousName` (replacing what that held): the save record's way of keeping its last good
  // file. `name` is never missing on the way, not even for an instant, where the file system
  // has hard links; where it has none, the old order is kept (the old file renamed to
  // `previousName`, then the new one over `name`), with that instant between the two renames.
  // Keeping the previous file is best effort: when it cannot be kept (its slot is blocked, say)
  // the new contents still land and `previousKept` says why it was not. On failure `name` keeps
  // its old contents.
  virtual WriteOutcome ReplaceKeepingPrevious(std::string_view name, std::string_view previousName,
                                              std::string_view contents) = 0;

  // The names of the files in the folder that start with `prefix`, sorted (empty when the folder
  // cannot be listed).
  virtual std::vector<std::string> List(std::string_view prefix) const = 0;

  // Removes the file; removing a missing file succeeds.
  virtual Status Remove(std::string_view name) = 0;

  // Renames `from` to `to` atomically, replacing `to` when it exists (for setting a damaged file
  // aside, or keeping the last good one as a backup). A folder that cannot be synced afterwards
  // is a note (`synced`), not a failure.
  virtual WriteOutcome Rename(std::string_view from, std::string_view to) = 0;
};

// True for a plain file name that stays inside the folder.
inline bool IsValidStorageName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace hs
