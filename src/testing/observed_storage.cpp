#include "testing/observed_storage.hpp"

namespace hs {

Status ObservedStorage::ReplaceAtomically(std::string_view name, std::string_view contents) {
  Status outcome = _inner.ReplaceAtomically(name, contents);
  if (_observer) _observer(name, contents.size(), outcome);
  return outcome;
}

Status ObservedStorage::ReplaceKeepingPrevious(std::string_view name, std::string_view previousName,
                                               std::string_view contents) {
  Status outcome = _inner.ReplaceKeepingPrevious(name, previousName, contents);
  if (_observer) _observer(name, contents.size(), outcome);
  return outcome;
}

}  // namespace hs
