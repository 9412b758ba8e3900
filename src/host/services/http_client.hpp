#pragma once
// HTTP GET for the house banner probe, the cross-promotion list and its icons.
//
// Threading: everything happens on the main thread. Get() only queues; Poll(), called once per
// frame, advances every transfer without waiting and completes the finished ones, so a routine
// that waits for `request->IsDone()` sees the outcome on a later frame, never inside Get().
// Only http and https are ever spoken, redirects included; see HttpRequest for the outcome flags.

#include <cstddef>
#include <string_view>

#include "host/services/http_request.hpp"

namespace hs {

struct HttpClientLimits {
  int connectTimeoutMs = 10'000;       // until the connection stands
  int totalTimeoutMs = 30'000;         // the whole transfer, redirects included
  std::size_t maxBodyBytes = 1 << 20;  // a longer body is refused (HttpFailure::TooLarge)
  int maxRedirects = 5;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Starts a GET of `url`. An address that is not http/https (or holds control characters)
  // never leaves the game: it completes as HttpFailure::Refused at the next Poll().
  virtual HttpRequestHandle Get(std::string_view url) = 0;

  // Advances transfers and completes finished requests; never blocks. Once per frame.
  virtual void Poll() = 0;

  // Requests started and not yet completed.
  virtual int InFlight() const = 0;
};

}  // namespace hs
