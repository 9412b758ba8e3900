#pragma once
// UrlOpener for the Linux desktop: hands an allowed address to the desktop's launcher
// (`xdg-open`) as its one argument, with no shell in between, and does not wait for it.
// Finished launchers are reaped at the next Open() or ReapFinished(), so none lingers as a
// zombie process.

#include <string>
#include <sys/types.h>
#include <vector>

#include "host/services/url_opener.hpp"

namespace hs {

struct LauncherUrlOpenerConfig {
  std::string launcher = "xdg-open";  // a bare name is looked up in PATH
};

class LauncherUrlOpener final : public UrlOpener {
 public:
  explicit LauncherUrlOpener(LauncherUrlOpenerConfig config = {});
  ~LauncherUrlOpener() override;
  LauncherUrlOpener(const LauncherUrlOpener&) = delete;
  LauncherUrlOpener& operator=(const LauncherUrlOpener&) = delete;

  Status Open(std::string_view url) override;

  // Collects launchers that have exited; returns how many. Never waits.
  int ReapFinished();
  // Launchers started and not yet reaped.
  int Running() const { return static_cast<int>(_children.size()); }
  int Launched() const { return _launched; }

 private:
  LauncherUrlOpenerConfig _config;
  std::vector<pid_t> _children;
  int _launched = 0;
};

}  // namespace hs
