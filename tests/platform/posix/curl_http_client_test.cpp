// Runs the real libcurl client against a local server on 127.0.0.1, polling the way the frame
// loop does: one Poll(), then a short sleep standing in for the rest of a frame.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/posix/curl_http_client.hpp"

namespace hs {
namespace {

using Clock = std::chrono::steady_clock;

// An HTTP server on its own thread, with one route per behaviour the tests need. The constructor
// returns once the server reports that it is running, so a test can request a URL straight away.
// The thread holds this object's address, so it must stay where it was built.
class LocalServer {
 public:
  LocalServer() {
    _server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello harbour", "text/plain");
    });
    _server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    _server.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      // The length 7 is passed because the data contains a zero byte; without it the string would
      // end after the first four bytes. The test later checks index 4 for that zero and index 6
      // for 0xFF.
      res.set_content(std::string("\x89PNG\0\x01\xff", 7), "image/png");
    });
    _server.Get("/sized/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1]), 'z'), "text/plain");
    });
    _server.Get("/chunked/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      const std::size_t total = std::stoul(req.matches[1]);
      // The total is captured by value because this provider is still called after the route
      // handler has returned.
      res.set_chunked_content_provider("text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
        // Called repeatedly with the number of bytes sent so far. For 65537 it sends four chunks
        // of 16384, then one byte, then signals the end when offset equals total.
        if (offset >= total) {
          sink.done();
          return true;
        }
        const std::string chunk(std::min<std::size_t>(16 * 1024, total - offset), 'c');
        // A failed write returns false, which stops the provider once the client has hung up, as
        // it may when a body is over its cap.
        return sink.write(chunk.data(), chunk.size());
      });
    });
    _server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    _server.Get("/to-ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/ok");
    });
    // The system picks a free port, so parallel runs don't collide. Binding comes before the
    // thread starts, because listening needs the bound socket and Url() needs the port.
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    // Stop has to come first: it makes the listening call return, and join would otherwise wait
    // for good. Destroying a thread that was not joined would end the process.
    _server.stop();
    _thread.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }

 private:
  httplib::Server _server;
  std::thread _thread;
  int _port = 0;
};

// Accepts connections (the kernel completes them from the backlog) and never says a word.
class SilentServer {
 public:
  SilentServer() {
    _fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address leaves the port at 0, which asks the kernel to choose one; getsockname
    // below reads back the choice.
    bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(_fd, 8);
    socklen_t length = sizeof address;
    getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
  }
  ~SilentServer() { close(_fd); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/ad"; }

 private:
  int _fd = -1;
  int _port = 0;
};

// Timings of one wait: the slowest single Poll(), which shows whether a frame would have stalled,
// and the whole wait with its sleeps.
struct PollOutcome {
  Clock::duration longestPoll{};
  Clock::duration elapsed{};
};

// Returns when the request is done or the limit has passed, without saying which, so callers check
// IsDone() themselves. A request that is already done costs no poll and leaves longestPoll at
// zero.
PollOutcome PollUntilDone(HttpClient& client, const HttpRequest& request,
                          Clock::duration limit = std::chrono::seconds(10)) {
  PollOutcome outcome;
  const auto start = Clock::now();
  while (!request.IsDone() && Clock::now() - start < limit) {
    // The clock is read around Poll() alone, so the 2 ms sleep doesn't count towards longestPoll.
    const auto before = Clock::now();
    client.Poll();
    outcome.longestPoll = std::max(outcome.longestPoll, Clock::now() - before);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  outcome.elapsed = Clock::now() - start;
  return outcome;
}

// Gives each test a running server of its own. It outlives the clients, which are locals of the
// test bodies.
class CurlHttpClientTest : public ::testing::Test {
 protected:
  LocalServer server;
};

TEST_F(CurlHttpClientTest, ReturnsTheBodyOfA200AsTextAndBytes) {
  CurlHttpClient client;
  const HttpRequestHandle text = client.Get(server.Url("/ok"));
  const HttpRequestHandle bytes = client.Get(server.Url("/bytes"));
  EXPECT_FALSE(text->IsDone());  // nothing completes inside Get
  PollUntilDone(client, *text);
  // Poll() takes no request, so the loop above may already have finished this one too, and this
  // call may return at once.
  PollUntilDone(client, *bytes);
  ASSERT_TRUE(text->IsDone());
  EXPECT_EQ(text->StatusCode(), 200);
  EXPECT_FALSE(text->NetworkError());
  EXPECT_FALSE(text->HttpError());
  EXPECT_EQ(text->Text(), "hello harbour");
  // Fatal on a mismatch, because the lines below index into the bytes. A body cut at its zero byte
  // would have size 4 here.
  ASSERT_EQ(bytes->Bytes().size(), 7u);
  EXPECT_EQ(bytes->Bytes()[4], 0x00);
  EXPECT_EQ(bytes->Bytes()[6], 0xFF);
  // Finished transfers leave the count even though both handles are still held.
  EXPECT_EQ(client.InFlight(), 0);
}

TEST_F(CurlHttpClientTest, A404IsAnHttpErrorWithItsStatus) {
  CurlHttpClient client;
  const HttpRequestHandle request = client.Get(server.Url("/missing"));
  PollUntilDone(client, *request);
  // A reply with an error status counts as an HTTP error and not as a network error, and its body
  // stays readable.
  EXPECT_TRUE(request->HttpError());
  EXPECT_FALSE(request->NetworkError());
  EXPECT_EQ(request->StatusCode(), 404);
  EXPECT_EQ(request->Text(), "no such page");
}

TEST_F(CurlHttpClientTest, FollowsRedirectsWithinHttp) {
  CurlHttpClient client;
  const HttpRequestHandle request = client.Get(server.Url("/to-ok"));
  PollUntilDone(client, *request);
  // The status and body are those of the final response, not of the redirect.
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_EQ(request->Text(), "hello harbour");
}

TEST_F(CurlHttpClientTest, RefusesARedirectToAFile) {
  CurlHttpClient client;
  // The first address is plain http and passes any check made up front, so the refusal has to come
  // from the redirect while the transfer runs.
  const HttpRequestHandle request = client.Get(server.Url("/to-file"));
  PollUntilDone(client, *request);
  ASSERT_TRUE(request->IsDone());
  EXPECT_TRUE(request->NetworkError());
  EXPECT_EQ(request->Failure(), HttpFailure::Refused) << request->ErrorMessage();
  EXPECT_TRUE(request->Text().empty());
}

TEST_F(CurlHttpClientTest, RefusesOtherSchemesWithoutTouchingTheNetwork) {
  CurlHttpClient client;
  // The last entry has an allowed scheme but carries a line break, which could otherwise add a
  // header line to the request.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/",
                          "http://127.0.0.1/\nHost: evil"}) {
    const HttpRequestHandle request = client.Get(url);
    EXPECT_FALSE(request->IsDone());
    // A single poll must be enough, since a refusal has no server to wait for. It is still not
    // reported inside Get, so callers see the same order of events as for a real transfer.
    client.Poll();
    ASSERT_TRUE(request->IsDone()) << url;
    EXPECT_EQ(request->Failure(), HttpFailure::Refused) << url;
  }
}

TEST_F(CurlHttpClientTest, RefusesABodyOverTheCapWhileReceiving) {
  struct Case {
    const char* path;
    std::size_t cap;
    bool accepted;
  };
  const Case cases[] = {
      {"/sized/2097152", 1 << 20, false},   // announced length over the default cap
      {"/chunked/2097152", 1 << 20, false},  // no length announced: stopped at the cap
      {"/sized/65536", 65536, true},         // exactly the cap
      {"/chunked/65537", 65536, false},
  };
  for (const Case& c : cases) {
    // The cap is set when a client is built, so each case needs a new one.
    CurlHttpClient client({.maxBodyBytes = c.cap});
    const HttpRequestHandle request = client.Get(server.Url(c.path));
    PollUntilDone(client, *request);
    ASSERT_TRUE(request->IsDone()) << c.path;
    if (c.accepted) {
      // The cap is inclusive: 65536 bytes pass with a cap of 65536, while 65537 fail.
      EXPECT_EQ(request->Text().size(), c.cap) << c.path;
    } else {
      EXPECT_EQ(request->Failure(), HttpFailure::TooLarge) << c.path << ": " << request->ErrorMessage();
      // The part received before the stop is not handed out, so a caller can't mistake it for a
      // whole body.
      EXPECT_TRUE(request->Text().empty());
    }
  }
}

TEST(CurlHttpClient, ASilentServerTimesOutAsANetworkErrorWithoutBlockingAFrame) {
  SilentServer silent;
  // The kernel completes the connection, so it is the total limit that has to end the wait for a
  // reply.
  CurlHttpClient client({.connectTimeoutMs = 1000, .totalTimeoutMs = 1000});
  const HttpRequestHandle request = client.Get(silent.Url());
  const PollOutcome outcome = PollUntilDone(client, *request);
  ASSERT_TRUE(request->IsDone());
  EXPECT_TRUE(request->NetworkError());
  EXPECT_EQ(request->Failure(), HttpFailure::Timeout) << request->ErrorMessage();
  // No response line ever arrived, so the status stays 0.
  EXPECT_EQ(request->StatusCode(), 0);
  // Ended by the 1 s limit, not by the test's 10 s guard; no single poll waited for the server.
  EXPECT_LT(outcome.elapsed, std::chrono::seconds(5));
  // Half the 1000 ms timeout: a Poll() that blocked until the timeout would exceed it.
  EXPECT_LT(outcome.longestPoll, std::chrono::milliseconds(500));
}

TEST(CurlHttpClient, DroppingARequestCancelsItsTransfer) {
  SilentServer silent;
  CurlHttpClient client;
  HttpRequestHandle request = client.Get(silent.Url());
  client.Poll();
  EXPECT_EQ(client.InFlight(), 1);
  // This is the test's sole handle. Letting it go is the whole cancel gesture, and the count is
  // checked after the next Poll().
  request.reset();
  client.Poll();
  EXPECT_EQ(client.InFlight(), 0);
}

TEST(CurlHttpClient, ShuttingDownCompletesWhatIsInFlight) {
  SilentServer silent;
  // Declared outside the block so the handle outlives the client. The client's destructor must
  // complete the request, and the result must stay readable afterwards; otherwise a caller waiting
  // on IsDone() would wait forever.
  HttpRequestHandle request;
  {
    CurlHttpClient client;
    request = client.Get(silent.Url());
    client.Poll();
  }
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Failure(), HttpFailure::Cancelled);
}

}  // namespace
}  // namespace hs
