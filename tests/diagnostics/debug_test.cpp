// The log facade: every message reaches the engine's log stream, and the file the scene had at
// the facade's first message.

#include "diagnostics/debug.hpp"

#include <gtest/gtest.h>

#include "diagnostics_fixture.hpp"

namespace hs::test {
namespace {

// Checks the static Debug facade through two outputs, the stream caught in log and a file in
// memory storage. The facade looks for a DebugFile at its first message and keeps the answer,
// found or not, so the order of AddFile and the first Debug call decides each result. The fixture
// calls Debug::Reset before and after each test, so no answer carries over into the next.
class DebugTest : public DiagnosticsTest {};

TEST_F(DebugTest, EachLevelGoesToTheStreamAndTheFile) {
  AddFile();
  Debug::Log("hello", debug);
  Debug::LogWarning("mind");
  Debug::LogError("broke", debug);
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0].kind, LogKind::Log);
  EXPECT_EQ(log.lines[1].kind, LogKind::Warning);
  EXPECT_EQ(log.lines[2].kind, LogKind::Error);
  EXPECT_EQ(log.lines[2].text, "broke");
  EXPECT_EQ(FileLines(), (std::vector<std::string>{"6/1/2026 12:00:00 PM - Log: hello",
                                                   "6/1/2026 12:00:00 PM - LogWarning: mind",
                                                   "6/1/2026 12:00:00 PM - LogError: broke"}));
}

TEST_F(DebugTest, AMessageBeforeAnyFileExistsKeepsTheFacadeOffTheFileForGood) {
  Debug::LogError("too early");
  AddFile();
  Debug::LogError("still not written");
  runner.Step();
  Debug::Log("nor this");
  EXPECT_FALSE(storage.Exists(DebugFile::kFileName));
  EXPECT_EQ(log.lines.size(), 3u) << "the stream hears them all";
}

TEST_F(DebugTest, TheFileFoundFirstIsKeptAndItsDestructionSilencesTheFacade) {
  DebugFile& first = AddFile();
  Debug::Log("to the first");
  EXPECT_EQ(Debug::File(), &first);
  // The second file writes to a storage of its own, so a message that reached it would show up
  // apart from the first file's.
  MemoryStorage other;
  DebugFile& second = engine.CreateObject("Later").AddComponent<DebugFile>(other, clock);
  engine.Destroy(first.Object());
  runner.Step();
  Debug::Log("to nobody");
  EXPECT_EQ(Debug::File(), nullptr);
  EXPECT_EQ(FileLines().size(), 1u);
  EXPECT_FALSE(other.Exists(DebugFile::kFileName)) << &second;
}

TEST_F(DebugTest, AFileOnAnInactiveObjectIsNotFound) {
  DebugFile& file = AddFile();
  // Switched off before the first message, because that is when the facade looks.
  file.Object().SetActive(false);
  Debug::Log("nowhere");
  EXPECT_EQ(Debug::File(), nullptr);
  EXPECT_FALSE(storage.Exists(DebugFile::kFileName));
}

}  // namespace
}  // namespace hs::test
