/*
 * Drives ScriptedHttpClient through its whole cycle: answers are set per address, Get hands out a
 * request, and Poll moves it towards its end. Nothing is done before the first Poll, so callers
 * see the same delay as with a real request.
 */
#include <gtest/gtest.h>

#include "platform/headless/scripted_http_client.hpp"

namespace hs {
namespace {

TEST(ScriptedHttpClient, AnswersFromTheTableAtALaterPoll) {
  ScriptedHttpClient client;
  client.SetAnswer("https://ads.example.com/ad?d=x", {.status = 200, .body = "<html>"});
  client.SetAnswer("https://slow.example.com/", {.status = 204, .pollsUntilDone = 3});
  const HttpRequestHandle ad = client.Get("https://ads.example.com/ad?d=x");
  const HttpRequestHandle slow = client.Get("https://slow.example.com/");
  // An address without an answer ends as a 404, which is an HTTP error and not a network one.
  const HttpRequestHandle unknown = client.Get("https://other.example.com/");
  EXPECT_FALSE(ad->IsDone());
  client.Poll();
  ASSERT_TRUE(ad->IsDone());
  EXPECT_EQ(ad->StatusCode(), 200);
  EXPECT_EQ(ad->Text(), "<html>");
  EXPECT_FALSE(ad->NetworkError() || ad->HttpError());
  ASSERT_TRUE(unknown->IsDone());
  EXPECT_TRUE(unknown->HttpError());
  EXPECT_EQ(unknown->StatusCode(), 404);
  // With pollsUntilDone at 3, one poll is not enough; the two below finish it.
  EXPECT_FALSE(slow->IsDone());
  client.Poll();
  client.Poll();
  EXPECT_TRUE(slow->IsDone());
  EXPECT_EQ(slow->StatusCode(), 204);
  EXPECT_EQ(client.InFlight(), 0);
  EXPECT_EQ(client.Requests().size(), 3u);
}

TEST(ScriptedHttpClient, OfflineFailuresRefusalsAndTheCap) {
  ScriptedHttpClient client({.maxBodyBytes = 4});
  // Five bytes against a cap of four.
  client.SetAnswer("https://a.example.com/", {.status = 200, .body = "12345"});
  client.SetAnswer("https://b.example.com/", {.failure = HttpFailure::Timeout});
  const HttpRequestHandle big = client.Get("https://a.example.com/");
  const HttpRequestHandle timeout = client.Get("https://b.example.com/");
  const HttpRequestHandle file = client.Get("file:///etc/passwd");
  // Set after the first three requests, which keep their own failures although the poll comes
  // later; only the next Get is affected.
  client.SetOffline(true);
  const HttpRequestHandle offline = client.Get("https://a.example.com/");
  client.Poll();
  EXPECT_EQ(big->Failure(), HttpFailure::TooLarge);
  EXPECT_EQ(timeout->Failure(), HttpFailure::Timeout);
  EXPECT_EQ(file->Failure(), HttpFailure::Refused);
  EXPECT_EQ(offline->Failure(), HttpFailure::Network);
  for (const auto& r : {big, timeout, file, offline}) {
    EXPECT_TRUE(r->NetworkError());
    EXPECT_FALSE(r->HttpError());
    EXPECT_TRUE(r->Text().empty());
  }
}

TEST(ScriptedHttpClient, ADroppedRequestIsCancelled) {
  ScriptedHttpClient client;
  HttpRequestHandle request = client.Get("https://a.example.com/");
  // Watches the request without keeping it alive, so reset() drops the test's only owning handle.
  std::weak_ptr<HttpRequest> watch = request;
  request.reset();
  client.Poll();
  EXPECT_EQ(client.InFlight(), 0);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace hs
