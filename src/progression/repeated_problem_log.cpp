/*
 * Prints the lines for a run of repeated problems at the level fixed at construction; ending a run
 * clears both counts, so the next problem is reported at once.
 */
#include "progression/repeated_problem_log.hpp"

#include "diagnostics/debug.hpp"

namespace hs {

void RepeatedProblemLog::Report(const std::string& line) const {
  if (_level == Level::Error) {
    Debug::LogError(line);
  } else {
    Debug::LogWarning(line);
  }
}

void RepeatedProblemLog::Stopped(std::string_view what) {
  if (_total == 0) return;
  Debug::Log(std::string(what) + " works again (" + std::to_string(_total) +
             (_total == 1 ? " time" : " times") + " it did not)");
  _total = 0;
  _sinceReport = 0;
}

}  // namespace hs
