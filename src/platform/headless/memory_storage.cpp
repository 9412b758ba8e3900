/*
 * Keeps files as strings in a sorted map and walks writes through the steps of a disk, so callers'
 * error handling can be exercised. Writes and renames check names first, then the fault steps that
 * fail the whole operation, and change the map after that. A folder-sync fault comes last and is
 * noted in the outcome while the change stands. One armed fault is shared by all operations.
 */
#include "platform/headless/memory_storage.hpp"

#include <system_error>

namespace hs {
namespace {

// A file's new contents in its old buffer. A buffer that must grow gets room to spare, so a text
// that gains a digit now and then (a save record) does not reallocate each time it does.
void AssignWithRoom(std::string& buffer, std::string_view contents) {
  // A 100-byte text that does not fit reserves 200, so it can double before the next allocation.
  if (contents.size() > buffer.capacity()) buffer.reserve(contents.size() * 2);
  buffer.assign(contents);
}

Error BadName(std::string_view name) {
  return Error{"not a plain file name: \"" + std::string(name) + "\"", EINVAL};
}

}  // namespace

void MemoryStorage::InjectFault(FaultStep step, int code, bool sticky) {
  // Overwrites a fault still waiting, so two steps cannot be armed at once.
  _fault = Fault{step, code, sticky};
}

std::optional<Error> MemoryStorage::Trip(FaultStep step, std::string_view what,
                                         std::string_view name) {
  // A fault armed for another step stays armed and lets this one pass.
  if (!_fault || _fault->step != step) return std::nullopt;
  // Copied out first, because the reset destroys the fault it is read from.
  const int code = _fault->code;
  if (!_fault->sticky) _fault.reset();
  return Error{
      std::string(what) + " " + std::string(name) + ": " + std::system_category().message(code),
      code};
}

std::optional<std::string> MemoryStorage::File(const std::string& name) const {
  const auto it = _files.find(name);
  if (it == _files.end()) return std::nullopt;
  return it->second;
}

bool MemoryStorage::Exists(std::string_view name) const {
  return IsValidStorageName(name) && _files.find(name) != _files.end();
}

Result<std::string> MemoryStorage::ReadAll(std::string_view name, std::size_t maxBytes) const {
  if (!IsValidStorageName(name)) return BadName(name);
  const auto it = _files.find(name);
  if (it == _files.end()) {
    return Error{"cannot open " + std::string(name) + ": " + std::system_category().message(ENOENT),
                 ENOENT};
  }
  if (it->second.size() > maxBytes) {
    return Error{std::string(name) + " is larger than " + std::to_string(maxBytes) + " bytes",
                 EFBIG};
  }
  return it->second;
}

Status MemoryStorage::Append(std::string_view name, std::string_view text) {
  if (!IsValidStorageName(name)) return BadName(name);
  if (auto error = Trip(FaultStep::Write, "cannot write", name)) return *error;
  // A missing file is created by its first append.
  _files[std::string(name)].append(text);
  return {};
}

std::optional<Error> MemoryStorage::TripReplace(std::string_view name) {
  if (auto error = Trip(FaultStep::Write, "cannot write", name)) return error;
  if (auto error = Trip(FaultStep::Sync, "cannot sync", name)) return error;
  return Trip(FaultStep::Rename, "cannot replace", name);
}

// The lookup by view needs no std::string, which the map's std::less<> allows; a key is built just
// for a new file.
std::string& MemoryStorage::Slot(std::string_view name) {
  const auto it = _files.find(name);
  if (it != _files.end()) return it->second;
  return _files[std::string(name)];
}

WriteOutcome MemoryStorage::ReplaceAtomically(std::string_view name, std::string_view contents) {
  if (!IsValidStorageName(name)) return BadName(name);
  if (auto error = TripReplace(name)) return *error;
  AssignWithRoom(Slot(name), contents);
  ++_replaceCount;
  WriteOutcome done;
  if (auto error = Trip(FaultStep::SyncFolder, "cannot sync the folder of", name)) {
    done.synced = *error;
  }
  return done;
}

WriteOutcome MemoryStorage::ReplaceKeepingPrevious(std::string_view name,
                                                   std::string_view previousName,
                                                   std::string_view contents) {
  if (!IsValidStorageName(name)) return BadName(name);
  // With equal names the swap below would do nothing and the old contents would be overwritten, so
  // none would be kept.
  if (!IsValidStorageName(previousName) || previousName == name) return BadName(previousName);
  if (auto error = TripReplace(name)) return *error;
  WriteOutcome done;
  // Stays valid when Slot inserts the previous file, since inserting into a std::map moves no
  // element.
  const auto current = _files.find(name);
  if (auto blocked = Trip(FaultStep::KeepPrevious, "cannot keep the previous file", previousName)) {
    // The new contents still land, over the old ones, and the previous file stays as it was.
    done.previousKept = *blocked;
    if (current == _files.end()) {
      AssignWithRoom(Slot(name), contents);
    } else {
      AssignWithRoom(current->second, contents);
    }
  } else if (current == _files.end()) {
    AssignWithRoom(Slot(name), contents);  // nothing to keep
  } else {
    // The old contents move to the previous file; the previous file's old buffer takes the new.
    Slot(previousName).swap(current->second);
    // With name holding "B" and previousName "A", the swap leaves "A" here and "B" in the previous
    // file; writing "C" then replaces the "A".
    AssignWithRoom(current->second, contents);
  }
  ++_replaceCount;
  if (auto error = Trip(FaultStep::SyncFolder, "cannot sync the folder of", name)) {
    done.synced = *error;
  }
  return done;
}

std::vector<std::string> MemoryStorage::List(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const auto& [name, contents] : _files) {
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;  // the map keeps them sorted
}

// Removing a missing file succeeds, and no fault step applies here.
Status MemoryStorage::Remove(std::string_view name) {
  if (!IsValidStorageName(name)) return BadName(name);
  const auto it = _files.find(name);
  if (it != _files.end()) _files.erase(it);
  return {};
}

WriteOutcome MemoryStorage::Rename(std::string_view from, std::string_view to) {
  if (!IsValidStorageName(from)) return BadName(from);
  if (!IsValidStorageName(to)) return BadName(to);
  if (auto error = Trip(FaultStep::Rename, "cannot rename", from)) return *error;
  if (auto error = Trip(FaultStep::Move, "cannot rename", from)) return *error;
  const auto it = _files.find(from);
  // Tested after the faults, so a one-time fault is used up even when the source is missing.
  if (it == _files.end()) {
    return Error{
        "cannot rename " + std::string(from) + ": " + std::system_category().message(ENOENT),
        ENOENT};
  }
  // The source is erased before the target is written, so renaming a file to itself keeps it;
  // erasing last would delete it. An existing target is overwritten.
  std::string contents = std::move(it->second);
  _files.erase(it);
  _files[std::string(to)] = std::move(contents);
  WriteOutcome done;
  if (auto error = Trip(FaultStep::SyncFolder, "cannot sync the folder of", to))
    done.synced = *error;
  return done;
}

}  // namespace hs
