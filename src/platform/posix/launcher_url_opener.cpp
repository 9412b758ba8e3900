/*
 * Starts an external launcher for an address and keeps its process id until the process has ended.
 * Open first collects finished children, then checks the address against UrlPolicy and spawns
 * without waiting. Success therefore means that the launcher started, not that it showed the page.
 */
#include "platform/posix/launcher_url_opener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/services/log_stream.hpp"
#include "host/services/url_policy.hpp"

extern char** environ;

namespace hs {

LauncherUrlOpener::LauncherUrlOpener(LauncherUrlOpenerConfig config) : _config(std::move(config)) {}

LauncherUrlOpener::~LauncherUrlOpener() { ReapFinished(); }

Status LauncherUrlOpener::Open(std::string_view url) {
  ReapFinished();
  if (Status allowed = UrlPolicy::CheckOpenable(url); !allowed) {
    LogStream::LogWarning("Refused to open \"" + UrlPolicy::ForLog(url) + "\": " + allowed.Message());
    return allowed;
  }
  // The view need not end in a zero byte, which argv strings must.
  const std::string argument(url);
  // argv is {launcher, address}: the address is one argument whatever it holds.
  char* argv[] = {const_cast<char*>(_config.launcher.c_str()), const_cast<char*>(argument.c_str()),
                  nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The launcher reads nothing from the game's terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  // posix_spawnp returns the error code instead of setting errno.
  const int error = posix_spawnp(&pid, _config.launcher.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    const std::string message =
        "Could not start the launcher \"" + _config.launcher + "\": " + std::strerror(error);
    LogStream::LogWarning(message);
    return Error{message, error};
  }
  _children.push_back(pid);
  ++_launched;
  return {};
}

int LauncherUrlOpener::ReapFinished() {
  int reaped = 0;
  // Backwards, so that erasing entry i moves only entries already visited.
  for (std::size_t i = _children.size(); i-- > 0;) {
    int status = 0;
    // With WNOHANG a child that still runs gives 0 and stays in the list.
    const pid_t done = waitpid(_children[i], &status, WNOHANG);
    // ECHILD: someone else collected it (or SIGCHLD is ignored); either way it is gone.
    if (done == _children[i] || (done < 0 && errno == ECHILD)) {
      _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(i));
      ++reaped;
    }
  }
  return reaped;
}

}  // namespace hs
