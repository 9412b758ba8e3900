/*
 * Picks the first source that applies, creates that folder and returns its resolved absolute path.
 * ResolveDataFolder only chooses; Prepare does the work, and if it fails, its error is returned
 * without trying the next source.
 */
#include "platform/posix/data_folder.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>

namespace hs {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// mkdir -p with mode 0700 for every folder it creates.
Status MakeFolders(const std::string& path) {
  // Starting at 1 keeps a leading slash from giving an empty prefix: "/a/b" creates "/a" and then
  // "/a/b".
  for (std::size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos != path.size() && path[pos] != '/') continue;
    const std::string prefix = path.substr(0, pos);
    // EEXIST is also what a plain file at that path gives; the stat check in Prepare catches that
    // for the final folder.
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
      // Saved at once, because building the message may change errno.
      const int code = errno;
      return Error{"cannot create " + prefix + ": " + std::system_category().message(code), code};
    }
  }
  return {};
}

Result<std::string> Prepare(const std::string& path) {
  if (Status made = MakeFolders(path); !made) return Error{made.Message(), made.Code()};
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return Error{path + " is not a folder", ENOTDIR};
  }
  // Creating files in a folder takes both write and search permission.
  if (::access(path.c_str(), W_OK | X_OK) != 0) {
    const int code = errno;
    return Error{"cannot write in " + path + ": " + std::system_category().message(code), code};
  }
  char resolved[PATH_MAX];
  // Makes a relative override absolute, so a later change of working directory does not move the
  // folder.
  if (::realpath(path.c_str(), resolved) == nullptr) {
    const int code = errno;
    return Error{"cannot resolve " + path + ": " + std::system_category().message(code), code};
  }
  return std::string(resolved);
}

}  // namespace

DataFolderSources DataFolderSources::FromEnvironment(std::string overrideFolder) {
  DataFolderSources sources;
  sources.overrideFolder = std::move(overrideFolder);
  sources.xdgDataHome = Environment("XDG_DATA_HOME");
  sources.home = Environment("HOME");
  return sources;
}

Result<std::string> ResolveDataFolder(const DataFolderSources& sources) {
  if (!sources.overrideFolder.empty()) return Prepare(sources.overrideFolder);
  // A relative value is skipped, not an error: the choice falls through to HOME.
  if (!sources.xdgDataHome.empty() && sources.xdgDataHome.front() == '/') {
    return Prepare(sources.xdgDataHome + "/" + sources.appFolderName);
  }
  if (!sources.home.empty() && sources.home.front() == '/') {
    return Prepare(sources.home + "/.local/share/" + sources.appFolderName);
  }
  return Error{
      "no data folder: neither XDG_DATA_HOME nor HOME is set to an absolute path; "
      "choose one with --data-dir DIR",
      ENOENT};
}

}  // namespace hs
