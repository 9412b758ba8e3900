#include "platform/headless/memory_storage.hpp"

#include <system_error>

namespace hs {
namespace {

Error BadName(std::string_view name) {
  return Error{"not a plain file name: \"" + std::string(name) + "\"", EINVAL};
}

}  // namespace

void MemoryStorage::InjectFault(FaultStep step, int code, bool sticky) {
  _fault = Fault{step, code, sticky};
}

std::optional<Error> MemoryStorage::Trip(FaultStep step, std::string_view what,
                                         std::string_view name) {
  if (!_fault || _fault->step != step) return std::nullopt;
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
  _files[std::string(name)].append(text);
  return {};
}

Status MemoryStorage::ReplaceAtomically(std::string_view name, std::string_view contents) {
  if (!IsValidStorageName(name)) return BadName(name);
  if (auto error = Trip(FaultStep::Write, "cannot write", name)) return *error;
  if (auto error = Trip(FaultStep::Sync, "cannot sync", name)) return *error;
  if (auto error = Trip(FaultStep::Rename, "cannot replace", name)) return *error;
  _files[std::string(name)] = std::string(contents);
  ++_replaceCount;
  return {};
}

Status MemoryStorage::Remove(std::string_view name) {
  if (!IsValidStorageName(name)) return BadName(name);
  const auto it = _files.find(name);
  if (it != _files.end()) _files.erase(it);
  return {};
}

Status MemoryStorage::Rename(std::string_view from, std::string_view to) {
  if (!IsValidStorageName(from)) return BadName(from);
  if (!IsValidStorageName(to)) return BadName(to);
  if (auto error = Trip(FaultStep::Rename, "cannot rename", from)) return *error;
  const auto it = _files.find(from);
  if (it == _files.end()) {
    return Error{
        "cannot rename " + std::string(from) + ": " + std::system_category().message(ENOENT),
        ENOENT};
  }
  std::string contents = std::move(it->second);
  _files.erase(it);
  _files[std::string(to)] = std::move(contents);
  return {};
}

}  // namespace hs
