// The golden session: a seeded, scripted two-minute session whose trace must hash to the value
// stored in golden_session.sha256. Any change to the game that alters the trace must be
// deliberate: update the stored hash in the same commit and say why in its message.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game_run.hpp"
#include "platform/posix/openssl_crypto.hpp"

namespace hs::e2e {
namespace {

constexpr const char* kFrames = "7200";  // two minutes at 60 frames per second
constexpr const char* kSeed = "20261222";

std::string StoredHash() {
  std::string text = ReadWhole(E2eFile("golden_session.sha256"));
  const std::size_t end = text.find_first_of(" \n\r\t");
  return end == std::string::npos ? text : text.substr(0, end);
}

TEST(GoldenSession, TheTraceOfTheSeededScriptedSessionIsUnchanged) {
  testing::TempFolder folder;
  GameRun run = RunGame(folder, {"--headless", "--frames", kFrames, "--seed", kSeed, "--script",
                                 E2eFile("golden_session.jsonl")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.traceText.empty());
  const std::string hash = OpenSslCrypto().Sha256Hex(run.traceText);
  const std::string kept = std::string(HS_BINARY_DIR) + "/golden_session.trace.jsonl";
  std::ofstream(kept, std::ios::binary) << run.traceText;
  EXPECT_EQ(hash, StoredHash())
      << "The golden session's trace changed (it is kept in " << kept << " for a diff).\n"
      << "If the change is deliberate, write the new hash into tests/e2e/golden_session.sha256\n"
      << "in the same commit and say why:\n  echo " << hash << " > tests/e2e/golden_session.sha256";
}

}  // namespace
}  // namespace hs::e2e
