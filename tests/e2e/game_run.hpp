#pragma once
// Runs the game binary as a child process and reads back what it left: exit code, stdout,
// stderr and the trace. No shell is involved: the arguments go to the program as they are.

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"
#include "util/json.hpp"

extern char** environ;

namespace hs::e2e {

struct GameRun {
  int exitCode = -1;  // -1: did not exit normally
  std::string out;
  std::string err;
  std::vector<Json> trace;  // every line of the trace, parsed
  std::string traceText;
  Json summary;  // the last stdout line, parsed (null when none)

  // Frame lines only / event lines of one kind only.
  std::vector<Json> Frames() const;
  std::vector<Json> Events(const std::string& kind) const;
};

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string E2eFile(const std::string& name) { return std::string(HS_E2E_DIR) + "/" + name; }

// Runs harbour-siege with `args` (the data folder, trace and output files live in `folder`);
// "--data-dir" and "--trace" are added unless the caller gives them.
inline GameRun RunGame(const testing::TempFolder& folder, std::vector<std::string> args,
                       bool withTrace = true) {
  const std::string trace = folder.Path() + "/trace.jsonl";
  const std::string outPath = folder.Path() + "/stdout.txt";
  const std::string errPath = folder.Path() + "/stderr.txt";
  std::vector<std::string> argv{HS_GAME_BINARY};
  bool hasData = false;
  for (const std::string& a : args) hasData = hasData || a == "--data-dir";
  argv.insert(argv.end(), args.begin(), args.end());
  if (!hasData) argv.insert(argv.end(), {"--data-dir", folder.Path() + "/data"});
  if (withTrace) argv.insert(argv.end(), {"--trace", trace});
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  GameRun run;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, raw[0], &files, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) {
    run.err = "cannot start " + argv[0];
    return run;
  }
  int status = 0;
  pid_t waited = 0;
  do {
    waited = waitpid(pid, &status, 0);
  } while (waited < 0 && errno == EINTR);
  if (waited == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.out = ReadWhole(outPath);
  run.err = ReadWhole(errPath);
  if (withTrace) {
    run.traceText = ReadWhole(trace);
    std::istringstream lines(run.traceText);
    for (std::string line; std::getline(lines, line);) {
      Result<Json> j = JsonFromText(line);
      run.trace.push_back(j ? j.Value() : Json("unparsable: " + line));
    }
  }
  const std::size_t end = run.out.find_last_not_of('\n');
  if (end != std::string::npos) {
    const std::size_t start = run.out.rfind('\n', end);
    Result<Json> j = JsonFromText(run.out.substr(start == std::string::npos ? 0 : start + 1,
                                                 end - (start == std::string::npos ? 0 : start + 1) + 1));
    if (j) run.summary = j.Value();
  }
  return run;
}

inline std::vector<Json> GameRun::Frames() const {
  std::vector<Json> found;
  for (const Json& j : trace) {
    if (j.is_object() && !j.contains("event")) found.push_back(j);
  }
  return found;
}

inline std::vector<Json> GameRun::Events(const std::string& kind) const {
  std::vector<Json> found;
  for (const Json& j : trace) {
    if (j.is_object() && j.contains("event") && j["event"] == kind) found.push_back(j);
  }
  return found;
}

}  // namespace hs::e2e
