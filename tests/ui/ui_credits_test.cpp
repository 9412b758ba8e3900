/*
 * Runs both credits links on four platforms and compares the addresses handed to a recording
 * opener with a table. Each round builds a new engine, opener and log, then calls the developer
 * link before the social one, because both report into the same list of opened addresses.
 */
#include "ui/ui_credits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/engine.hpp"
#include "host/core/engine_fixture.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/recording_url_opener.hpp"

namespace hs::test {
namespace {

using Strings = std::vector<std::string>;

// One platform and the addresses expected after the developer link is used; an empty list means
// that nothing may open.
struct LinkCase {
  RuntimePlatform platform;
  Strings developerPage;  // what VostrelGames opens
};

// The developer page follows the platform's store (the development editor takes Android's); the
// social page opens everywhere. Addresses lose any white space; an empty one opens nothing.
TEST(UICredits, EachLinkOpensTheMakersPageForThePlatform) {
  const LinkCase cases[] = {
      {RuntimePlatform::Android, {"https://store.example/dev"}},
      {RuntimePlatform::Editor, {"https://store.example/dev"}},
      {RuntimePlatform::IPhonePlayer, {"https://apps.example/dev"}},
      {RuntimePlatform::OtherPlatform, {}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(RuntimePlatformName(c.platform));
    // Declared before the runner and therefore destroyed after it, so the log is still there while
    // the engine shuts down.
    LogCatcher log;
    HeadlessRunner runner;
    // A new opener for each round starts with an empty list, so the comparison can be exact.
    RecordingUrlOpener urls;
    Engine::BuildScope scope(runner.GetEngine());
    // The Android address carries a leading space and a trailing newline, while the table holds it
    // without them, so a match proves the trimming. The social page is left empty to exercise the
    // unset case.
    UICredits& credits = runner.GetEngine().CreateObject("UICredits").AddComponent<UICredits>(
        UICredits::Config{.androidDeveloperPage = " https://store.example/dev\n",
                          .iOSDeveloperPage = "https://apps.example/dev",
                          .socialPage = "",
                          .platform = c.platform,
                          .urlOpener = &urls});
    credits.VostrelGames();
    EXPECT_EQ(urls.Opened(), c.developerPage);
    // The query must agree with what the call really did.
    EXPECT_EQ(credits.OpensDeveloperPage(), !c.developerPage.empty());
    credits.VostrelGamesFacebook();
    // The list is unchanged from before, so the second call added nothing.
    EXPECT_EQ(urls.Opened(), c.developerPage) << "no social page is set";
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().text, "UICredits: no address is set for the maker's social page.");
  }
}

}  // namespace
}  // namespace hs::test
