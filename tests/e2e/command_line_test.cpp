// The headless command line as scripts and tools use it: the summary line, the exit codes and
// the one-line messages, the trace's frame lines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "game_run.hpp"

namespace hs::e2e {
namespace {

// Starts the game binary in child processes through RunGame and judges it by what it leaves
// behind: exit code, stdout, stderr, trace and files. Tests that compare traces give each run its
// own temporary folder, so no run sees another's saved data; the lock test shares one folder on
// purpose. Runs that are expected to fail, or whose trace is not needed, pass false to RunGame,
// which then neither adds --trace nor reads a trace back.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(HeadlessRun, PrintsOneSummaryLineAndTracesEveryFrame) {
  testing::TempFolder folder;
  GameRun run = RunGame(folder, {"--headless", "--frames", "30", "--seed", "5"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(run.summary.is_object()) << run.out;
  // The first newline must also be the last character. With empty output both sides would be npos
  // and still match, so the ASSERT on the summary has to come first.
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line: " << run.out;
  EXPECT_EQ(run.summary["frames"], 30);
  EXPECT_TRUE(run.summary["saves"].is_number_integer());
  EXPECT_TRUE(run.summary["wall_ms"].is_number());

  const std::vector<Json> frames = run.Frames();
  ASSERT_EQ(frames.size(), 30u);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i]["frame"], static_cast<int>(i) + 1);
    // Time is counted after the step: frame 1 is at 1/60 s and frame 30 at 0.5 s. The tolerance
    // leaves room for rounding in the written number.
    EXPECT_NEAR(frames[i]["t"].get<double>(), (static_cast<double>(i) + 1) / 60.0, 1e-4);
    EXPECT_TRUE(frames[i].contains("time_scale"));
  }
  // Real time differs from run to run, so it would break the tests below that compare whole
  // traces; it belongs in the summary's wall_ms.
  EXPECT_EQ(run.traceText.find("wall"), std::string::npos) << "no wall-clock time in the trace";
}

TEST(HeadlessRun, TraceEveryKeepsEveryKthFrameAndTheLast) {
  testing::TempFolder folder;
  GameRun run = RunGame(folder, {"--headless", "--frames", "10", "--trace-every", "4"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<int> written;
  for (const Json& f : run.Frames()) written.push_back(f["frame"].get<int>());
  // 4 and 8 are multiples of 4; 10 is not, and is written because it is the last frame.
  EXPECT_EQ(written, (std::vector<int>{4, 8, 10}));
}

TEST(HeadlessRun, BadScriptsSettingsAndOptionsStopWithExitCodeTwoAndOneLine) {
  struct Case {
    std::string file;  // empty: no file
    std::vector<std::string> args;
    std::string mentions;
    std::string option = "--script";  // the option the file is given to
  };
  const Case cases[] = {
      {"{\"frame\": 1, \"key\": \"Escape\"\n", {}, "line 1: not JSON"},
      {"{\"frame\": 2, \"key\": \"Escape\"}\n{\"frame\": 1, \"hop\": 1}\n",
       {},
       "line 2: unknown field"},
      {"{\"frame\": 3, \"click\": \"Canvas/NoSuchScreen/Button\"}\n",
       {},
       "script line 1 (frame 3): click \"Canvas/NoSuchScreen/Button\": not found"},
      {"", {"--script", "/nonexistent/script.jsonl"}, "cannot read /nonexistent/script.jsonl"},
      {"", {"--script", "/dev/zero"}, "/dev/zero gave more than 64 MiB without ending"},
      {"", {"--settings", "/dev/urandom"}, "/dev/urandom gave more than 1 MiB without ending"},
      {"", {"--settings", "/"}, "/ is a folder, not a file"},
      {"", {"--trace-every", "-2"}, "--trace-every"},
      {"", {"--frames", "many"}, "--frames"},
      {"",
       {"--set", "world.playerSpeed=4"},
       "--set world.playerSpeed: unknown setting \"world.playerSpeed\" (did you mean "
       "player.speed?)"},
      {"",
       {"--set", "pools.Zombie=1000000000"},
       "setting pools.Zombie must be a whole number from 0 to 1000, got 1000000000"},
      {"{\"player\": {\"speed\": 4, \"sped\": 5}}",
       {},
       "unknown setting \"player.sped\"",
       "--settings"},
      {"", {"--dt", "1e-300"}, "--dt needs seconds from 0.0001 to 1"},
      {"",
       {"--assets", "/nonexistent/assets"},
       "--assets /nonexistent/assets: not an assets folder"},
  };
  for (const Case& c : cases) {
    testing::TempFolder folder;
    std::vector<std::string> args{"--headless", "--frames", "10"};
    if (!c.file.empty()) {
      WriteFile(folder.Path() + "/input", c.file);
      args.insert(args.end(), {c.option, folder.Path() + "/input"});
    }
    // Case arguments go last, so "--frames many" follows the valid "--frames 10" and must still be
    // refused.
    args.insert(args.end(), c.args.begin(), c.args.end());
    GameRun run = RunGame(folder, args, false);
    EXPECT_EQ(run.exitCode, 2) << c.mentions << "\n" << run.err;
    // Takes the last line of stderr. The search starts at size - 2 to skip the final newline: in
    // "a\nb\n" it finds index 1, and the substring from 2 is "b\n". With a single line rfind gives
    // npos, and adding 1 wraps it to 0, the start of the text.
    const std::string last = run.err.substr(run.err.rfind('\n', run.err.size() - 2) + 1);
    EXPECT_NE(last.find("harbour-siege: "), std::string::npos) << run.err;
    EXPECT_NE(last.find(c.mentions), std::string::npos) << run.err;
  }
}

TEST(HeadlessRun, TheSameSeedAndScriptGiveTheSameTrace) {
  testing::TempFolder a;
  testing::TempFolder b;
  const std::string script = E2eFile("touches_and_keys.jsonl");
  const std::vector<std::string> args{"--headless", "--frames", "240", "--seed",
                                      "11",         "--script", script};
  GameRun first = RunGame(a, args);
  GameRun second = RunGame(b, args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(second.exitCode, 0) << second.err;
  // Two empty traces would also be equal, so this keeps the comparison below meaningful.
  EXPECT_FALSE(first.traceText.empty());
  EXPECT_EQ(first.traceText, second.traceText);
}

TEST(HeadlessRun, TheBotPlaysTheSameForTheSameSeedAndTheSeedChangesTheRun) {
  testing::TempFolder a;
  testing::TempFolder b;
  testing::TempFolder c;
  // The list ends with "--seed" on purpose: with() appends the value that belongs to it.
  const std::vector<std::string> args{"--headless", "--frames", "1200", "--bot", "--seed"};
  auto with = [&](const std::string& seed) {
    std::vector<std::string> v = args;
    v.push_back(seed);
    return v;
  };
  GameRun first = RunGame(a, with("31"));
  GameRun second = RunGame(b, with("31"));
  GameRun other = RunGame(c, with("32"));
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(second.exitCode, 0) << second.err;
  ASSERT_EQ(other.exitCode, 0) << other.err;
  EXPECT_EQ(first.traceText, second.traceText);
  EXPECT_NE(first.traceText, other.traceText) << "the seed drives the gameplay random source";
}

// The window loop with a script: on SDL's display-less driver, frame N is the same scripted
// moment as headless (fixed step), the trace is written and the screenshot taken.
TEST(WindowRun, AScriptedScreenshotTracesTheSameFramesAsHeadless) {
  // RunGame hands this process's environment to the child, so the drivers must be set before it is
  // called.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder folder;
  const std::string shot = folder.Path() + "/shot.png";
  GameRun run = RunGame(folder, {"--software", "--frames", "40", "--seed", "2", "--screenshot",
                                 shot, "--script", E2eFile("touches_and_keys.jsonl")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // ReadWhole gives an empty string for a file that cannot be opened, so this also catches a
  // screenshot that was not written.
  EXPECT_FALSE(ReadWhole(shot).empty());
  const std::vector<Json> frames = run.Frames();
  ASSERT_EQ(frames.size(), 40u);
  EXPECT_NEAR(frames.back()["t"].get<double>(), 40.0 / 60.0, 1e-4);
}

}  // namespace
}  // namespace hs::e2e

namespace hs::e2e {
namespace {

// Every "--set KEY=VALUE" that --help shows as an example is a real key, and the value lands.
TEST(HeadlessRun, TheHelpExamplesSetWhatTheySay) {
  testing::TempFolder folder;
  const GameRun help = RunGame(folder, {"--help"}, false);
  ASSERT_EQ(help.exitCode, 0);
  // Matches only keys of letters and dots with a numeric value, since the value is later compared
  // as a double.
  const std::regex example(R"(--set ([A-Za-z.]+)=([0-9.]+))");
  int examples = 0;
  for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), example);
       it != std::sregex_iterator(); ++it) {
    ++examples;
    const std::string key = (*it)[1];
    const GameRun run =
        RunGame(folder, {"--print-settings", "--set", key + "=" + (*it)[2].str()}, false);
    ASSERT_EQ(run.exitCode, 0) << key << "\n" << run.err;
    Result<Json> printed = JsonFromText(run.out);
    ASSERT_TRUE(printed) << printed.Message();
    // Walks down the printed settings one key part at a time. For "player.speed" the first dot is
    // at 6, giving "player"; then start is 7 and no dot is left, so min gives the length 12 and
    // the part "speed"; start becomes 13 and the loop ends.
    const Json* at = &printed.Value();
    for (std::size_t start = 0; start <= key.size();) {
      const std::size_t dot = std::min(key.find('.', start), key.size());
      ASSERT_TRUE(at->contains(key.substr(start, dot - start))) << key;
      at = &(*at)[key.substr(start, dot - start)];
      start = dot + 1;
    }
    EXPECT_DOUBLE_EQ(at->get<double>(), std::stod((*it)[2].str())) << key;
  }
  // If the pattern matched nothing the loop would check nothing and pass, so a minimum number of
  // examples is required.
  EXPECT_GE(examples, 2) << help.out;
}

}  // namespace
}  // namespace hs::e2e

namespace hs::e2e {
namespace {

// A second game on the same data folder stops before it touches anything there: headless with
// exit 1, the window after saying so with 0; the running one's temporary file stays.
TEST(HeadlessRun, ASecondGameOnTheSameDataFolderStopsAndLeavesItAlone) {
  testing::TempFolder folder;
  const std::string data = folder.Path() + "/data";
  std::filesystem::create_directories(data);
  const std::string inFlight = data + "/.GameData.dat.hs-tmp-Ab12Cd";
  WriteFile(inFlight, "the running game's save in flight");
  // The test plays the running game by holding the lock itself. An flock belongs to the open file,
  // so a child that opens the same path anew is refused. Children also inherit this descriptor,
  // but RunGame waits for them to exit, so the later close frees the lock.
  const int held = ::open((data + "/HarbourSiege.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  // LOCK_NB makes a lock that is already taken fail here at once instead of hanging the test.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

  GameRun headless = RunGame(folder, {"--headless", "--frames", "5"}, false);
  EXPECT_EQ(headless.exitCode, 1) << headless.err;
  EXPECT_NE(headless.err.find("Harbour Siege is already running with the data folder"),
            std::string::npos)
      << headless.err;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  GameRun window = RunGame(folder, {"--software", "--frames", "5"}, false);
  EXPECT_EQ(window.exitCode, 0) << window.err;
  EXPECT_NE(window.err.find("already running"), std::string::npos) << window.err;
  // The temporary file is still there and no save was made, so neither refused start tidied or
  // wrote game data.
  EXPECT_TRUE(std::filesystem::exists(inFlight));
  EXPECT_FALSE(std::filesystem::exists(data + "/GameData.dat"));

  ::close(held);  // the first game ends: the next start takes the folder and tidies it
  // The same command as the first refused run now succeeds, which shows that the lock alone had
  // stopped it.
  GameRun next = RunGame(folder, {"--headless", "--frames", "5"}, false);
  EXPECT_EQ(next.exitCode, 0) << next.err;
  EXPECT_FALSE(std::filesystem::exists(inFlight));
}

}  // namespace
}  // namespace hs::e2e
