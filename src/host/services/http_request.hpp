#pragma once
// One HTTP GET as the game sees it: created by an HttpClient, completed by that client's Poll()
// on the main thread, then read. Nothing here blocks; a routine waits with `IsDone()`.
//
// Outcome flags:
//  - NetworkError(): no usable answer (name lookup, connect, timeout, an address or redirect
//    outside http/https, a body over the client's cap, or cancelled). Body empty.
//  - HttpError(): an answer arrived with a status of 400 or more. Body kept as sent.
//  - neither: an answer with a status below 400; the body is the answer's bytes.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace hs {

// Why a request ended without a usable answer; None on an answer (even a 404).
enum class HttpFailure : std::uint8_t {
  None,
  Network,    // lookup, connect or transfer failed
  Timeout,    // connect or total time limit passed
  TooLarge,   // the body exceeded the cap; the transfer was aborted while receiving
  Refused,    // the address, or a redirect, used a scheme other than http/https
  Cancelled,  // dropped by its owner or by the client's shutdown
};

class HttpRequest {
 public:
  explicit HttpRequest(std::string url) : _url(std::move(url)) {}

  const std::string& Url() const { return _url; }
  bool IsDone() const { return _done; }
  bool NetworkError() const { return _done && _failure != HttpFailure::None; }
  bool HttpError() const { return _done && _failure == HttpFailure::None && _statusCode >= 400; }
  // 0 until an answer's status line arrived.
  long StatusCode() const { return _statusCode; }
  HttpFailure Failure() const { return _failure; }
  // A message for the developer log; empty on an answer.
  const std::string& ErrorMessage() const { return _errorMessage; }

  // The body as text (UTF-8 is passed through unchanged) or as bytes.
  std::string_view Text() const { return _body; }
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(_body.data()), _body.size()};
  }

  // Backends only: each request is completed exactly once; later calls are ignored.
  void Complete(long statusCode, std::string body);
  void Fail(HttpFailure failure, std::string message, long statusCode = 0);

 private:
  std::string _url;
  std::string _body;
  std::string _errorMessage;
  long _statusCode = 0;
  HttpFailure _failure = HttpFailure::None;
  bool _done = false;
};

// Shared between the caller and the client while in flight. A request whose last outside
// handle is dropped before completion is cancelled at the client's next Poll().
using HttpRequestHandle = std::shared_ptr<HttpRequest>;

std::string_view HttpFailureName(HttpFailure failure);

}  // namespace hs
