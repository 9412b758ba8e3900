/*
 * Checks that a mailto link percent-encodes its subject and body byte by byte, and that the
 * finished link still passes the policy for URLs that may be opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/services/url_policy.hpp"
#include "marketing/mailto_link.hpp"

namespace hs {
namespace {

TEST(MailtoLink, PercentEncodesSubjectAndBody) {
  const std::string link = MailtoLink::Build("feedback+game@example.com",
                                             "Harbour Siege & Co Issue - Android V1.2",
                                             "Please tell us your issue: \n#1?");
  EXPECT_EQ(link,
            "mailto:feedback+game@example.com"
            "?subject=Harbour%20Siege%20%26%20Co%20Issue%20-%20Android%20V1.2"
            "&body=Please%20tell%20us%20your%20issue%3A%20%0A%231%3F");
  EXPECT_TRUE(UrlPolicy::CheckOpenable(link).IsOk());
}

TEST(MailtoLink, EncodesUtf8BytesAndAnAddressThatTriesToAddFields) {
  EXPECT_EQ(MailtoLink::EncodeComponent("\xc3\xa9t\xc3\xa9"), "%C3%A9t%C3%A9");
  // The "?" and "=" become %3F and %3D, so the cc text stays part of the address instead of
  // starting a field; "@" is kept.
  const std::string link = MailtoLink::Build("a@example.com?cc=evil@example.com", "", "");
  EXPECT_EQ(link, "mailto:a@example.com%3Fcc%3Devil@example.com?subject=&body=");
  EXPECT_TRUE(UrlPolicy::CheckOpenable(link).IsOk());
}
}  // namespace
}  // namespace hs
