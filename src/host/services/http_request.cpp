/*
 * Settles a request once, as an answer or as a failure; whichever call comes first wins, and _done
 * guards the result from later ones.
 */
#include "host/services/http_request.hpp"

#include <utility>

namespace hs {

void HttpRequest::Complete(long statusCode, std::string body) {
  if (_done) return;
  _statusCode = statusCode;
  _body = std::move(body);
  _done = true;
}

void HttpRequest::Fail(HttpFailure failure, std::string message, long statusCode) {
  if (_done) return;
  // NetworkError() tests for a failure other than None, so storing None here would make a failed
  // request read as an answer.
  _failure = failure == HttpFailure::None ? HttpFailure::Network : failure;
  _errorMessage = std::move(message);
  _statusCode = statusCode;
  _body.clear();
  _done = true;
}

std::string_view HttpFailureName(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::None: return "none";
    case HttpFailure::Network: return "network";
    case HttpFailure::Timeout: return "timeout";
    case HttpFailure::TooLarge: return "too large";
    case HttpFailure::Refused: return "refused";
    case HttpFailure::Cancelled: return "cancelled";
  }
  return "unknown";
}

}  // namespace hs
