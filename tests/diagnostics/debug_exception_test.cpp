// Exception capture: an exception the engine caught becomes two entries, its message and the
// first frame of its trace, in the log file and the on-screen log.

#include "diagnostics/debug_exception.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "diagnostics/debug_screen.hpp"
#include "diagnostics_fixture.hpp"

namespace hs::test {
namespace {

class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("the quay gave way"); }
};

class DebugExceptionTest : public DiagnosticsTest {
 protected:
  DebugFile& file = debug.AddComponent<DebugFile>(storage, clock);
  DebugScreen& screen = debug.AddComponent<DebugScreen>();
  DebugException& capture = debug.AddComponent<DebugException>();
};

TEST_F(DebugExceptionTest, AnExceptionInAnUpdateIsWrittenAsItsMessageAndFirstFrame) {
  engine.CreateObject("Quay").AddComponent<Thrower>();
  runner.Step();
  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "6/1/2026 12:00:00 PM - LogException: runtime_error: the quay gave way");
  EXPECT_EQ(lines[1], "6/1/2026 12:00:00 PM - LogException: Thrower.Update ()");
  EXPECT_EQ(screen.Text(),
            "<#E35BF9FF>runtime_error: the quay gave way</color>\n"
            "<#E35BF9FF>Thrower.Update ()</color>\n");
}

TEST_F(DebugExceptionTest, TheTraceIsCutAfterItsFirstClosingParenthesis) {
  struct Case {
    const char* trace;
    const char* written;
  };
  const Case cases[] = {
      {"Zombie.Damage (float amount) (at zombie.cpp:42)\nWorld.Update ()", "Zombie.Damage (float amount)"},
      {"no frames at all", "no frames at all"},
      {") leading", ") leading"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace);
    storage = MemoryStorage();
    capture.HandlePlatformLog("thrown", c.trace, LogKind::Exception);
    EXPECT_EQ(FileLines().back(), std::string("6/1/2026 12:00:00 PM - LogException: ") +
                                      c.written);
  }
}

TEST_F(DebugExceptionTest, OtherKindsAreIgnored) {
  LogStream::LogError("an error");
  LogStream::LogWarning("a warning");
  LogStream::Log("a log");
  EXPECT_FALSE(storage.Exists(DebugFile::kFileName));
  EXPECT_EQ(screen.EntryCount(), 0);
}

TEST_F(DebugExceptionTest, AnExceptionRaisedWhileOneIsHandledIsIgnored) {
  // Writing the file reports an exception of its own (a storage that fails loudly): the report
  // reaches the stream but never loops back into the file or the screen.
  HookedStorage hooked;
  SceneObject& loud = engine.CreateObject("Loud");
  loud.AddComponent<DebugFile>(hooked, clock);
  DebugScreen& loudScreen = loud.AddComponent<DebugScreen>();
  loud.AddComponent<DebugException>();
  int raised = 0;
  hooked.onWrite = [&] {
    ++raised;
    LogStream::LogException("raised while writing", "Storage.Append ()");
  };
  LogStream::LogException("outer", "Outer.Call ()");
  EXPECT_EQ(raised, 2) << "one write per line";
  EXPECT_EQ(hooked.inner.File("Debug.dat"),
            "6/1/2026 12:00:00 PM - LogException: outer\n"
            "6/1/2026 12:00:00 PM - LogException: Outer.Call ()\n");
  EXPECT_EQ(loudScreen.EntryCount(), 2);
}

TEST_F(DebugExceptionTest, ADisabledCaptureNeverListens) {
  SceneObject& other = engine.CreateObject("Other");
  other.SetActive(false);
  DebugException& off = other.AddComponent<DebugException>();
  off.SetEnabled(false);
  other.SetActive(true);
  EXPECT_FALSE(off.Listening());
  EXPECT_TRUE(capture.Listening());
  engine.Destroy(debug);
  runner.Step();
  LogStream::LogException("after", "Gone.Call ()");  // nothing listens to a destroyed capture
}

}  // namespace
}  // namespace hs::test
