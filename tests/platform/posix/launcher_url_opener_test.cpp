// The real spawn path with a stand-in launcher: a small script that writes the arguments it got,
// one per line between brackets, so a split or shell-expanded address would show.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "host/services/log_stream.hpp"
#include "platform/headless/recording_url_opener.hpp"
#include "platform/posix/launcher_url_opener.hpp"

namespace hs {
namespace {

namespace fs = std::filesystem;

// Each instance owns one temporary folder, holding the script and the records it writes, and
// deletes it on destruction. Tests declare it before the opener so that the folder outlives it.
class FakeLauncher {
 public:
  FakeLauncher() {
    char pattern[] = "/tmp/hs-launcher-XXXXXX";
    // mkdtemp fills in the six X's in place, so the pattern has to be a writable array rather than
    // a string literal.
    _folder = mkdtemp(pattern);
    _script = _folder / "launcher";
    std::ofstream out(_script);
    // A run writes to a name carrying its own process id ($$), so two launches don't overwrite
    // each other. The record gets its final name by mv only when complete, so a reader never picks
    // up half of one. A single argument x is recorded as "argc=1", then "[x]".
    out << "#!/bin/sh\n"
        << "out='" << (_folder / "calls").string() << "'\n"
        << "{ echo \"argc=$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$out.$$.tmp\"\n"
        << "mv \"$out.$$.tmp\" \"$out.$$\"\n";
    // Closed before any launch: the text may still sit in the stream's buffer, and Linux refuses
    // to execute a file that is open for writing.
    out.close();
    chmod(_script.c_str(), 0700);
  }
  ~FakeLauncher() { fs::remove_all(_folder); }

  std::string Path() const { return _script.string(); }

  // Every finished call's record, waiting up to two seconds for `expected` of them.
  std::vector<std::string> Calls(std::size_t expected) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    std::vector<std::string> calls;
    while (true) {
      // Every pass scans from scratch, otherwise a record found in an earlier pass would be
      // counted twice.
      calls.clear();
      for (const auto& entry : fs::directory_iterator(_folder)) {
        const std::string name = entry.path().filename().string();
        // Skips the script itself and records still being written, such as calls.123.tmp.
        if (!name.starts_with("calls.") || name.ends_with(".tmp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        calls.push_back(text.str());
      }
      // On timeout it returns whatever was found, so callers check the size themselves. With 0
      // expected it returns after one scan, without waiting.
      if (calls.size() >= expected || std::chrono::steady_clock::now() > deadline) return calls;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

 private:
  fs::path _folder;
  fs::path _script;
};

// The hostile table lives in the policy's own test; here it is enough that each kind is stopped
// before the spawn.
const char* const kHostile[] = {
    "https://example.com/$(touch /tmp/hs-pwned)", "https://example.com/`touch /tmp/hs-pwned`",
    "https://example.com/;touch /tmp/hs-pwned",   "https://example.com/|touch /tmp/hs-pwned",
    "https://example.com/\ntouch /tmp/hs-pwned",  "file:///etc/passwd",
    "javascript:alert(1)",                        "-https://example.com/",
    "--help",
};

TEST(LauncherUrlOpener, HostileAddressesNeverReachTheLauncher) {
  FakeLauncher launcher;
  LauncherUrlOpener opener({.launcher = launcher.Path()});
  int warnings = 0;
  // The callback holds a reference to the local counter, so it has to be unsubscribed before the
  // test returns.
  const auto id = LogStream::Shared().Subscribe([&](const LogMessage& m) {
    if (m.kind == LogKind::Warning) ++warnings;
  });
  for (const char* url : kHostile) EXPECT_FALSE(opener.Open(url).IsOk()) << url;
  LogStream::Shared().Unsubscribe(id);
  EXPECT_EQ(opener.Launched(), 0);
  // One warning per refused address: nine entries, nine warnings.
  EXPECT_EQ(warnings, static_cast<int>(std::size(kHostile)));
  EXPECT_TRUE(launcher.Calls(0).empty());
}

TEST(LauncherUrlOpener, AnAllowedAddressArrivesAsOneArgument) {
  FakeLauncher launcher;
  LauncherUrlOpener opener({.launcher = launcher.Path()});
  // A shell would act on the &, *, parentheses and quote here, for example by cutting the command
  // at &.
  const std::string url =
      "https://play.example.com/store/apps/details?id=com.example.game&utm_campaign=a*b(c)'d";
  ASSERT_TRUE(opener.Open(url).IsOk());
  const std::string mail = "mailto:a@example.com?subject=Harbour%20Siege&body=Hi%20there";
  ASSERT_TRUE(opener.Open(mail).IsOk());
  const auto calls = launcher.Calls(2);
  ASSERT_EQ(calls.size(), 2u);
  // Compared as a set because the two launches may finish in either order and directory iteration
  // has no defined order.
  std::set<std::string> seen(calls.begin(), calls.end());
  EXPECT_TRUE(seen.count("argc=1\n[" + url + "]\n")) << calls[0] << calls[1];
  EXPECT_TRUE(seen.count("argc=1\n[" + mail + "]\n")) << calls[0] << calls[1];
  EXPECT_EQ(opener.Launched(), 2);
}

TEST(LauncherUrlOpener, ReapsFinishedLaunchers) {
  FakeLauncher launcher;
  LauncherUrlOpener opener({.launcher = launcher.Path()});
  ASSERT_TRUE(opener.Open("https://example.com/").IsOk());
  launcher.Calls(1);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // The record shows that the script got as far as its mv, not that the process has exited, so
  // reaping is retried for up to two seconds.
  while (opener.Running() > 0 && std::chrono::steady_clock::now() < deadline) {
    opener.ReapFinished();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(opener.Running(), 0);
}

TEST(LauncherUrlOpener, AMissingLauncherIsReportedNotFatal) {
  LauncherUrlOpener opener({.launcher = "/nonexistent/hs-launcher"});
  const Status opened = opener.Open("https://example.com/");
  EXPECT_FALSE(opened.IsOk());
  EXPECT_EQ(opener.Running(), 0);
}

TEST(RecordingUrlOpener, RecordsOpenedAndRefusedAddresses) {
  RecordingUrlOpener opener;
  EXPECT_TRUE(opener.Open("market://details?id=com.example.game").IsOk());
  EXPECT_FALSE(opener.Open("javascript:alert(1)").IsOk());
  // Comparing with a one-element list also proves that the refused address was not recorded here.
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"market://details?id=com.example.game"});
  EXPECT_EQ(opener.Refused(), std::vector<std::string>{"javascript:alert(1)"});
}

}  // namespace
}  // namespace hs
