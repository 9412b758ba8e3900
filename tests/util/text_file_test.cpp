/*
 * Reads text under a byte cap from endless devices, a folder, a missing path, files, a pipe and an
 * open stream. A failed read gives a Result that tests false and carries a message; a good one
 * holds the text. A file of exactly the cap is accepted, one byte more is an error.
 */
#include "util/text_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "support/temp_folder.hpp"

namespace hs {
namespace {

constexpr std::size_t kCap = 1 << 20;

TEST(ReadTextFile, EveryKindOfBadInputStopsAtTheCapWithItsOwnMessage) {
  testing::TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::string big = folder.Path() + "/big.json";
  // One byte past the cap. The temporary stream closes at the end of this statement, so the file
  // is complete before it is read.
  std::ofstream(big, std::ios::binary) << std::string(kCap + 1, ' ');
  struct Case {
    std::string path;
    std::string mentions;
  };
  const Case cases[] = {
      {"/dev/zero", "/dev/zero gave more than 1 MiB without ending"},
      {"/dev/urandom", "without ending"},
      {folder.Path(), folder.Path() + " is a folder, not a file"},
      {folder.Path() + "/missing.json", "it does not exist"},
      {big, big + " is larger than 1 MiB"},
  };
  for (const Case& c : cases) {
    const Result<std::string> read = ReadTextFile(c.path, kCap);
    ASSERT_FALSE(read) << c.path;
    EXPECT_NE(read.Message().find(c.mentions), std::string::npos) << read.Message();
  }
}

TEST(ReadTextFile, ReadsAFileUpToItsCapAndAPipeThatHasNoSize) {
  testing::TempFolder folder;
  const std::string exact = folder.Path() + "/exact.json";
  std::ofstream(exact, std::ios::binary) << std::string(kCap, 'x');
  const Result<std::string> full = ReadTextFile(exact, kCap);
  ASSERT_TRUE(full) << full.Message();
  EXPECT_EQ(full.Value().size(), kCap);

  // What a shell's process substitution hands over: /dev/fd/N of a pipe.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string sent(200000, 'p');  // more than a pipe holds at once
  // Writing needs its own thread: the write blocks on a full pipe until the read below drains it.
  // Closing the write end then gives the reader its end of file.
  std::thread writer([&] {
    (void)!::write(ends[1], sent.data(), sent.size());
    ::close(ends[1]);
  });
  const Result<std::string> piped = ReadTextFile("/dev/fd/" + std::to_string(ends[0]), kCap);
  // Joined before the asserts, which leave the test on failure: destroying a joinable thread would
  // end the process.
  writer.join();
  ::close(ends[0]);
  ASSERT_TRUE(piped) << piped.Message();
  EXPECT_EQ(piped.Value(), sent);
}

TEST(ReadTextStream, StopsAnEndlessStreamAtTheCap) {
  std::FILE* zero = std::fopen("/dev/zero", "rb");
  ASSERT_NE(zero, nullptr);
  const Result<std::string> read = ReadTextStream(zero, "standard input", 4096);
  std::fclose(zero);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.Message(),
            "standard input gave more than 4 KiB without ending (a device or an endless stream?)");
}

}  // namespace
}  // namespace hs
