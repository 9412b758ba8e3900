#pragma once
// Reports a problem that may come back at every save (a full disk, a folder that cannot be
// synced) without flooding the log: the first time at once, then at most one line per interval
// with how many times it came back since, and one line when it stops. A disk that is full used
// to give an error line per save, 1,715 in one second.

#include <string>
#include <string_view>

namespace hs {

class RepeatedProblemLog {
 public:
  enum class Level { Warning, Error };
  static constexpr double kDefaultInterval = 60.0;  // seconds

  explicit RepeatedProblemLog(Level level, double intervalSeconds = kDefaultInterval)
      : _level(level), _interval(intervalSeconds) {}

  // The problem happened at `now` (seconds, any steady clock). `describe()` gives the line; it
  // is called only when a line is due, so a repeat between reports builds nothing.
  template <class Describe>
  void Happened(double now, const Describe& describe) {
    ++_total;
    if (_total == 1) {
      Report(describe());
      _lastReport = now;
      return;
    }
    ++_sinceReport;
    if (now - _lastReport >= _interval) {
      Report(describe() + " (" + std::to_string(_sinceReport) +
             " more times since the last report)");
      _lastReport = now;
      _sinceReport = 0;
    }
  }

  // The problem did not happen this time: after it had, one line saying so (`what` names what
  // works again: "Saving the game").
  void Stopped(std::string_view what);

  bool Active() const { return _total > 0; }

 private:
  void Report(const std::string& line) const;

  Level _level;
  double _interval;
  double _lastReport = 0.0;
  int _total = 0;        // times since it started
  int _sinceReport = 0;  // times since the last line
};

}  // namespace hs
