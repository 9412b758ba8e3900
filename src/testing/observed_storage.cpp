/*
 * Forwards whole-file replacements first and tells the observer afterwards, so the observer hears
 * the same outcome the caller gets.
 */
#include "testing/observed_storage.hpp"

namespace hs {

WriteOutcome ObservedStorage::ReplaceAtomically(std::string_view name, std::string_view contents) {
  WriteOutcome outcome = _inner.ReplaceAtomically(name, contents);
  if (_observer) _observer(name, contents.size(), outcome);
  return outcome;
}

WriteOutcome ObservedStorage::ReplaceKeepingPrevious(std::string_view name,
                                                     std::string_view previousName,
                                                     std::string_view contents) {
  // The observer is given only the name of the file being replaced, not `previousName`.
  WriteOutcome outcome = _inner.ReplaceKeepingPrevious(name, previousName, contents);
  if (_observer) _observer(name, contents.size(), outcome);
  return outcome;
}

}  // namespace hs
