#pragma once
// Kills a process that keeps rewriting something at random moments and checks, after every kill,
// that what is on disk is still acceptable. Reusable for any writer: pass the rewrite step and the
// check.
//
//   CrashHarnessReport report = RunUnderRandomKills(
//       [&](std::int64_t generation) { storage.ReplaceAtomically("f", Contents(generation)); },
//       [&]() -> std::string { return ...empty when the file is acceptable, else why not...; });
//
// The child runs `rewrite(g)` for g = 1, 2, 3, ... without end; the generation keeps counting up
// across kills (the next child goes on where the last one was killed), so a check can insist that
// the file never goes back to an older generation. Only the child writes; the parent only reads.

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <thread>

namespace hs::testing {

struct CrashHarnessOptions {
  int kills = 100;                            // at least this many kills ...
  std::int64_t minRewrites = 2000;            // ... and until this many rewrites were started,
  int maxKills = 400;                         // but never more kills than this
  std::chrono::microseconds maxDelay{40000};  // each child lives a random 0..maxDelay
  std::uint32_t seed = 20240601;
};

struct CrashHarnessReport {
  int kills = 0;
  std::int64_t rewritesStarted = 0;  // over all children
  std::string firstFailure;          // empty when every check passed
};

inline CrashHarnessReport RunUnderRandomKills(const std::function<void(std::int64_t)>& rewrite,
                                              const std::function<std::string()>& check,
                                              CrashHarnessOptions options = {}) {
  CrashHarnessReport report;
  // The generation counter is shared with the children.
  void* shared = ::mmap(nullptr, sizeof(std::atomic<std::int64_t>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    report.firstFailure = "mmap failed";
    return report;
  }
  auto* generation = new (shared) std::atomic<std::int64_t>(0);
  std::mt19937 random(options.seed);
  std::uniform_int_distribution<long> delay(0, options.maxDelay.count());
  const auto moreWanted = [&] {
    return report.kills < options.maxKills &&
           (report.kills < options.kills || generation->load() < options.minRewrites);
  };
  while (moreWanted() && report.firstFailure.empty()) {
    const pid_t child = ::fork();
    if (child < 0) {
      report.firstFailure = "fork failed";
      break;
    }
    if (child == 0) {
      for (;;) rewrite(generation->fetch_add(1) + 1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ++report.kills;
    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
      report.firstFailure = "the writer ended by itself instead of being killed";
      break;
    }
    report.firstFailure = check();
  }
  report.rewritesStarted = generation->load();
  ::munmap(shared, sizeof(std::atomic<std::int64_t>));
  return report;
}

}  // namespace hs::testing
