// The age rule of analytics: an event is sent only while the range in force is known and
// thirteen or over; the range in force is the saved one in a publish build and the debug one in
// debug and QA builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marketing/analytics_events.hpp"
#include "marketing/marketing_fixture.hpp"
#include "util/settings.hpp"

namespace hs::test {
namespace {

using Build = GameController::BuildType;
using Range = AgeRangeType;

// One launch and what must follow from it: the range the privacy controller reports, and whether
// events reach the service.
struct AgeCase {
  const char* what;
  LaunchFacts facts;
  // Not compared when the launch has no privacy controller, as there is then nothing to ask.
  Range inForce;
  bool sent;
};

// Rows that leave out debugRange take EighteenAndOlder from LaunchFacts. The first two publish
// rows therefore also show that an adult debug range does not open the gate. The debug and QA rows
// give the saved and debug ranges opposite answers, so reading the wrong one changes the result.
const AgeCase kAgeCases[] = {
    {"publish, not asked yet", {.build = Build::PublishBuild, .saved = Range::None}, Range::None,
     false},
    {"publish, under thirteen",
     {.build = Build::PublishBuild, .saved = Range::YoungerThanThirteen},
     Range::YoungerThanThirteen, false},
    {"publish, thirteen to seventeen",
     {.build = Build::PublishBuild, .saved = Range::ThirteenToSeventeen},
     Range::ThirteenToSeventeen, true},
    {"publish, adult", {.build = Build::PublishBuild, .saved = Range::EighteenAndOlder},
     Range::EighteenAndOlder, true},
    {"publish ignores the debug range",
     {.build = Build::PublishBuild, .saved = Range::YoungerThanThirteen,
      .debugRange = Range::EighteenAndOlder},
     Range::YoungerThanThirteen, false},
    {"debug uses the debug range over a saved child's",
     {.build = Build::DebugBuild, .saved = Range::YoungerThanThirteen,
      .debugRange = Range::EighteenAndOlder},
     Range::EighteenAndOlder, true},
    {"QA uses the debug range over a saved adult's",
     {.build = Build::QABuild, .saved = Range::EighteenAndOlder,
      .debugRange = Range::YoungerThanThirteen},
     Range::YoungerThanThirteen, false},
    {"debug with the debug range None",
     {.build = Build::DebugBuild, .saved = Range::EighteenAndOlder, .debugRange = Range::None},
     Range::None, false},
    {"no age gate in the scene",
     {.build = Build::PublishBuild, .saved = Range::EighteenAndOlder, .withPrivacy = false},
     Range::None, false},
};

TEST(AnalyticsAgeRule, EventsAreSentOnlyForAKnownRangeOfThirteenOrOver) {
  for (const AgeCase& c : kAgeCases) {
    SCOPED_TRACE(c.what);
    // Storage, crypto and service are declared before the launch, so they are destroyed after the
    // controllers that were handed them. All are new for each case, so no saved range or recorded
    // event carries over.
    MemoryStorage storage;
    OpenSslCrypto crypto;
    RecordingAnalytics service;
    MarketingLaunch launch(storage, crypto, &service, c.facts);
    // Without a privacy controller the pointer stays null, and the empty event list below is the
    // whole check.
    if (launch.privacy != nullptr) {
      EXPECT_EQ(launch.privacy->AgeRange(), c.inForce);
    }
    launch.analytics->CustomEvent(AnalyticsEvent::kUIGame);
    launch.analytics->CustomEvent(AnalyticsEvent::kUIGameOver);
    // Comparing the full list catches a lost, repeated or reordered event, not just whether
    // something was sent.
    const std::vector<std::string> expected =
        c.sent ? std::vector<std::string>{"UIGame", "UIGameOver"} : std::vector<std::string>{};
    EXPECT_EQ(service.events, expected);
  }
}

TEST(AnalyticsAgeRule, WithoutAServiceEventsGoNowhere) {
  MemoryStorage storage;
  OpenSslCrypto crypto;
  // The saved range is an adult's, so the age rule lets the event through and the call really gets
  // as far as the null service.
  MarketingLaunch launch(storage, crypto, nullptr, {.saved = Range::EighteenAndOlder});
  launch.analytics->CustomEvent(AnalyticsEvent::kUIGame);  // nothing to reach, nothing breaks
  SUCCEED();
}

TEST(AnalyticsAgeRule, OnlyTheRangesOfThirteenAndOverMaySend) {
  EXPECT_FALSE(AnalyticsController::MaySend(Range::None));
  EXPECT_FALSE(AnalyticsController::MaySend(Range::YoungerThanThirteen));
  EXPECT_TRUE(AnalyticsController::MaySend(Range::ThirteenToSeventeen));
  EXPECT_TRUE(AnalyticsController::MaySend(Range::EighteenAndOlder));
  // A cast number that is neither of the two allowed ranges is refused, so an unexpected value
  // counts as "may not send".
  EXPECT_FALSE(AnalyticsController::MaySend(static_cast<Range>(7)));
}

TEST(PrivacyController, ALaterOneStaysButIsNotRegistered) {
  MemoryStorage storage;
  OpenSslCrypto crypto;
  MarketingLaunch launch(storage, crypto, nullptr, {.saved = Range::EighteenAndOlder});
  SceneObject& object = launch.GetEngine().CreateObject("Second");
  // The handle is taken before the frame runs, because a plain reference could not tell afterwards
  // whether the object had been destroyed.
  const ObjectHandle handle = object.Handle();
  UIPrivacyController& second = object.AddComponent<UIPrivacyController>();
  // The frame gives the second controller the chance to run its start-up and any delayed
  // destruction before the checks. The launch's own controller, made first, must still be the
  // registered one.
  launch.Runner().Step();
  EXPECT_EQ(UIPrivacyController::Instance, launch.privacy);
  EXPECT_FALSE(second.IsInstance());
  EXPECT_NE(handle.Get(), nullptr) << "a duplicate does not destroy itself";
}

TEST(PrivacyController, TheDebugRangeIsReadFromSettingsByName) {
  Settings settings;
  ASSERT_TRUE(settings.MergeJsonText(R"({"privacy":{"debugAgeRangeType":"ThirteenToSeventeen"}})",
                                     "test"));
  EXPECT_EQ(UIPrivacyController::ConfigFromSettings(settings).debugAgeRangeType,
            Range::ThirteenToSeventeen);
  // The catcher starts after the valid name was read, so the single line counted below belongs to
  // the unknown name. The second merge replaces the first value, and "Toddler" falls back to
  // EighteenAndOlder with a warning instead of failing.
  LogCatcher log;
  ASSERT_TRUE(settings.MergeJsonText(R"({"privacy":{"debugAgeRangeType":"Toddler"}})", "test"));
  EXPECT_EQ(UIPrivacyController::ConfigFromSettings(settings).debugAgeRangeType,
            Range::EighteenAndOlder);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].kind, LogKind::Warning);
}

// White space goes from the front, the middle and the end: " ko-harbour \t-siege\n" becomes
// "ko-harbour-siege". The setter follows the same rule as the config.
TEST(KochavaController, TheAppGUIDIsKeptWithoutWhiteSpaceAndSetupIsRecorded) {
  HeadlessRunner runner;
  KochavaController& kochava =
      runner.GetEngine().CreateObject("KochavaController").AddComponent<KochavaController>(
          KochavaController::Config{.kochavaEnabled = false,
                                    .appGUID = " ko-harbour \t-siege\n"});
  EXPECT_FALSE(kochava.KochavaEnabled());
  EXPECT_EQ(kochava.AppGUID(), "ko-harbour-siege");
  kochava.SetAppGUID("a b");
  EXPECT_EQ(kochava.AppGUID(), "ab");
  EXPECT_FALSE(kochava.SetupCalled());
  // The call is recorded even though the config has the controller disabled.
  kochava.Setup();
  EXPECT_TRUE(kochava.SetupCalled());
}

}  // namespace
}  // namespace hs::test
