#include "host/contact_table.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "host/random.hpp"

namespace hs::test {
namespace {

TEST(ContactTable, KeysPutTheLowerSerialFirstWhicheverWayTheyCome) {
  EXPECT_EQ(ContactTable::KeyOf(3, 9), (std::uint64_t{3} << 32) | 9u);
  EXPECT_EQ(ContactTable::KeyOf(9, 3), ContactTable::KeyOf(3, 9));
}

// Random inserts and erases against a map, through several growths and many probe runs that
// deletion has to close up behind itself.
TEST(ContactTable, FindsExactlyWhatAMapHoldsThroughInsertsErasesAndGrowth) {
  ContactTable table;
  std::map<std::uint64_t, std::uint32_t> expected;
  Random random(7);
  for (int step = 0; step < 20000; ++step) {
    // Few distinct keys, so the same keys come and go and runs collide.
    const auto a = static_cast<std::uint32_t>(random.Range(1, 40));
    const auto b = static_cast<std::uint32_t>(random.Range(41, 90));
    const std::uint64_t key = ContactTable::KeyOf(a, b);
    const bool present = expected.count(key) != 0;
    ASSERT_EQ(table.Find(key) != nullptr, present) << "step " << step;
    if (present && random.Range(0, 3) != 0) {
      table.Erase(key);
      expected.erase(key);
    } else if (!present) {
      table.Insert({.key = key, .stamp = static_cast<std::uint32_t>(step)});
      expected[key] = static_cast<std::uint32_t>(step);
    }
    if (step % 1000 == 0) {
      ASSERT_EQ(table.Size(), expected.size());
      for (const auto& [k, stamp] : expected) {
        const ContactTable::Contact* c = table.Find(k);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->stamp, stamp);
      }
    }
  }
  // Erasing by position, from the back as the contact pass does, empties it.
  while (table.Size() > 0) {
    const std::uint64_t key = table.All()[table.Size() - 1].key;
    table.EraseAt(table.Size() - 1);
    expected.erase(key);
    EXPECT_EQ(table.Find(key), nullptr);
  }
  EXPECT_TRUE(expected.empty());
  table.Erase(ContactTable::KeyOf(1, 41));  // absent: nothing happens
  EXPECT_EQ(table.Find(0), nullptr);
}

}  // namespace
}  // namespace hs::test
