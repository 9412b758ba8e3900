/*
 * Checks which addresses may be opened in another application and which may be fetched over the
 * network. Fetching takes only http and https, while opening also takes store and mail addresses.
 * The address list above the tests must be refused for both uses. ForLog gives the form of an
 * address that can be written to a log, with control bytes replaced and long text cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/services/url_policy.hpp"

namespace hs {
namespace {

// Addresses that must never reach a launcher or the network.
const char* const kHostile[] = {
    "https://example.com/$(touch /tmp/pwned)",
    "https://example.com/`id`",
    "https://example.com/a;rm -rf ~",
    "https://example.com/a;id",
    "https://example.com/a|id",
    "https://example.com/\nid",
    "https://example.com/\rid",
    "https://exa mple.com/",
    "https://example.com/\x1b[2J",
    "https://example.com/\"",
    "file:///etc/passwd",
    "FILE:///etc/passwd",
    "javascript:alert(1)",
    "JavaScript:alert(1)",
    "data:text/html,hello",
    "ftp://example.com/",
    "-https://example.com/",
    "--help",
    "/usr/bin/id",
    "example.com",
    "",
    "https://",
    "https:///path",
    "https:example.com",
    "mailto:",
    "market:",
    "https://example.com/%zz",
    "https://example.com/%4",
    "https://ex\xc3\xa4mple.com/",
};

TEST(UrlPolicy, RefusesHostileAddressesForOpening) {
  for (const char* url : kHostile) {
    // The failure text goes through ForLog because some of these addresses hold line breaks or
    // escape bytes that would garble the test output.
    EXPECT_FALSE(UrlPolicy::CheckOpenable(url).IsOk()) << UrlPolicy::ForLog(url);
    EXPECT_FALSE(UrlPolicy::CheckFetchable(url).IsOk()) << UrlPolicy::ForLog(url);
  }
}

TEST(UrlPolicy, OpensWebStoreAndMailAddresses) {
  // Schemes and hosts may be in upper case, and characters such as &, parentheses, an apostrophe
  // and an asterisk are allowed. A stricter character rule must keep these working, as query
  // strings depend on some of them.
  const char* const accepted[] = {
      "https://example.com",
      "http://example.com/path?x=1&y=2#top",
      "HTTPS://Example.com/A",
      "https://user@example.com:8443/",
      "https://play.example.com/store/apps/details?id=com.example.game&utm_campaign=cp",
      "market://details?id=com.example.game",
      "itms-apps://apps.example.com/app/id123456?mt=8&action=write-review",
      "mailto:support@example.com?subject=Harbour%20Siege&body=Hi",
      "https://example.com/a(1)'*+,=!~",
  };
  for (const char* url : accepted) {
    EXPECT_TRUE(UrlPolicy::CheckOpenable(url).IsOk()) << url << ": "
                                                      << UrlPolicy::CheckOpenable(url).Message();
  }
}

TEST(UrlPolicy, FetchesOnlyWebAddresses) {
  // An escape needs two hex digits, in either case: %2b passes here, while %zz and %4 are among
  // the refused addresses.
  EXPECT_TRUE(UrlPolicy::CheckFetchable("https://example.com/ad?d=a%2bb").IsOk());
  EXPECT_TRUE(UrlPolicy::CheckFetchable("http://127.0.0.1:8080/").IsOk());
  // The three schemes below show the difference between the checks: the same kinds of address are
  // accepted for opening.
  EXPECT_FALSE(UrlPolicy::CheckFetchable("mailto:a@example.com").IsOk());
  EXPECT_FALSE(UrlPolicy::CheckFetchable("market://details?id=x").IsOk());
  EXPECT_FALSE(UrlPolicy::CheckFetchable("itms-apps://x").IsOk());
}

TEST(UrlPolicy, RefusesOverlongAddresses) {
  // The prefix adds 20 characters to a path that already has kMaxLength of them, so only the
  // length can be the reason for refusal.
  const std::string url = "https://example.com/" + std::string(UrlPolicy::kMaxLength, 'a');
  EXPECT_FALSE(UrlPolicy::CheckOpenable(url).IsOk());
}

TEST(UrlPolicy, LogFormNeutralisesControlBytesAndIsCut) {
  // The newline, the escape byte and the lone byte C3 each become a question mark. The literal is
  // split after \x1b because the c that follows is a hex digit and would be read as part of the
  // escape.
  EXPECT_EQ(UrlPolicy::ForLog("a\nb\x1b" "c\xc3"), "a?b?c?");
  EXPECT_EQ(UrlPolicy::ForLog(std::string(300, 'x')).size(), 203u);
}

}  // namespace
}  // namespace hs
