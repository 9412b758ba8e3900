#pragma once
// Storage held in memory for tests and headless runs, with switches that make the next write,
// sync or rename fail like a full or failing disk. A failed replace leaves the old contents as
// they were, as the real backend does. Replacing a file reuses the memory its contents had, so a
// warm game saving into it allocates nothing.

#include <cerrno>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/services/storage.hpp"

namespace hs {

class MemoryStorage final : public Storage {
 public:
  // Write, Sync and Rename fail the replace (or rename) as a whole; KeepPrevious makes keeping
  // the previous file fail (the replace still lands, with the note); SyncFolder makes the sync
  // after a replace or rename fail (done, with the note); Move fails Rename() alone (setting a
  // file aside), not the renames inside a replace.
  enum class FaultStep { Write, Sync, Rename, KeepPrevious, SyncFolder, Move };

  explicit MemoryStorage(std::string folder = "/memory") : _folder(std::move(folder)) {}

  // The next operation that reaches `step` fails with `code` (ENOSPC, EIO, ...); with `sticky`
  // every later one does too, until ClearFault(). Append fails at Write; Rename at Rename.
  void InjectFault(FaultStep step, int code = EIO, bool sticky = false);
  void ClearFault() { _fault.reset(); }

  // Direct access for test set-up and checks, bypassing faults.
  void SetFile(const std::string& name, std::string contents) {
    _files[name] = std::move(contents);
  }
  std::optional<std::string> File(const std::string& name) const;
  const std::map<std::string, std::string, std::less<>>& Files() const { return _files; }
  int ReplaceCount() const { return _replaceCount; }  // successful atomic replaces

  const std::string& DataFolder() const override { return _folder; }
  bool Exists(std::string_view name) const override;
  Result<std::string> ReadAll(std::string_view name, std::size_t maxBytes) const override;
  Status Append(std::string_view name, std::string_view text) override;
  WriteOutcome ReplaceAtomically(std::string_view name, std::string_view contents) override;
  // A fault at Rename fails it before anything changes.
  WriteOutcome ReplaceKeepingPrevious(std::string_view name, std::string_view previousName,
                                      std::string_view contents) override;
  std::vector<std::string> List(std::string_view prefix) const override;
  Status Remove(std::string_view name) override;
  WriteOutcome Rename(std::string_view from, std::string_view to) override;

 private:
  struct Fault {
    FaultStep step;
    int code;
    bool sticky;
  };
  // An error when the armed fault is at `step` (consuming it unless sticky).
  std::optional<Error> Trip(FaultStep step, std::string_view what, std::string_view name);
  // The faults a whole-file replace passes through, in order.
  std::optional<Error> TripReplace(std::string_view name);
  // The contents of `name`, created empty when missing.
  std::string& Slot(std::string_view name);

  std::string _folder;
  std::map<std::string, std::string, std::less<>> _files;
  std::optional<Fault> _fault;
  int _replaceCount = 0;
};

}  // namespace hs
