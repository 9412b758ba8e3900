/*
 * Checks the id that identifies an installation: the first load builds a version 4 UUID from 16
 * random bytes and stores it with a trailing newline, and later loads return the stored text. A
 * file that does not hold a UUID is replaced, and a failed write still yields an id. The random
 * source is passed in as a callback, which lets the tests fix the bytes or make the source fail.
 */
#include <gtest/gtest.h>

#include <array>
#include <cerrno>

#include "host/services/install_id.hpp"
#include "platform/headless/memory_storage.hpp"

namespace hs {
namespace {

bool CountingBytes(std::array<std::uint8_t, 16>& bytes) {
  // The bytes run from F0 to FF, which makes the resulting id predictable and shows the position
  // of each byte in it.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(0xF0 + i);
  return true;
}

TEST(InstallId, FormatsVersionFourWithTheRfcVariant) {
  std::array<std::uint8_t, 16> ones;
  ones.fill(0xFF);
  EXPECT_EQ(InstallId::FormatUuidV4(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  std::array<std::uint8_t, 16> zeros{};
  EXPECT_EQ(InstallId::FormatUuidV4(zeros), "00000000-0000-4000-8000-000000000000");
  EXPECT_TRUE(InstallId::IsUuid(InstallId::FormatUuidV4(zeros)));
  // The last group has only 11 digits here; the next two cases put an x in place of a dash and a g
  // in place of a hex digit.
  EXPECT_FALSE(InstallId::IsUuid("00000000-0000-4000-8000-00000000000"));
  EXPECT_FALSE(InstallId::IsUuid("00000000x0000-4000-8000-000000000000"));
  EXPECT_FALSE(InstallId::IsUuid("g0000000-0000-4000-8000-000000000000"));
}

TEST(InstallId, IsMadeOnceAndThenReadBack) {
  MemoryStorage storage;
  const auto first = InstallId::LoadOrCreate(storage, &CountingBytes);
  ASSERT_TRUE(first.IsOk());
  // Byte 6 changes from F6 to 46 to carry the version, and byte 8 from F8 to b8 because its top
  // two bits become 10.
  EXPECT_EQ(first.Value(), "f0f1f2f3-f4f5-46f7-b8f9-fafbfcfdfeff");
  EXPECT_EQ(storage.File("install-id"), first.Value() + "\n");
  int calls = 0;
  const auto again = InstallId::LoadOrCreate(storage, [&](std::array<std::uint8_t, 16>&) {
    ++calls;
    return true;
  });
  ASSERT_TRUE(again.IsOk());
  EXPECT_EQ(again.Value(), first.Value());
  // A stored id must be returned without asking for random bytes at all.
  EXPECT_EQ(calls, 0);
}

TEST(InstallId, ReplacesADamagedFile) {
  MemoryStorage storage;
  storage.SetFile("install-id", "not an id at all");
  const auto id = InstallId::LoadOrCreate(storage, &CountingBytes);
  ASSERT_TRUE(id.IsOk());
  EXPECT_TRUE(InstallId::IsUuid(id.Value()));
  EXPECT_EQ(storage.File("install-id"), id.Value() + "\n");
}

TEST(InstallId, AFullDiskStillGivesAnIdForThisRun) {
  MemoryStorage storage;
  storage.InjectFault(MemoryStorage::FaultStep::Write, ENOSPC, true);
  const auto id = InstallId::LoadOrCreate(storage, &CountingBytes);
  ASSERT_TRUE(id.IsOk());
  EXPECT_TRUE(InstallId::IsUuid(id.Value()));
  EXPECT_FALSE(storage.File("install-id").has_value());
}

TEST(InstallId, NoRandomSourceIsAnError) {
  MemoryStorage storage;
  const auto id = InstallId::LoadOrCreate(storage, [](std::array<std::uint8_t, 16>&) { return false; });
  EXPECT_FALSE(id.IsOk());
  EXPECT_FALSE(storage.Exists("install-id"));
}

}  // namespace
}  // namespace hs
