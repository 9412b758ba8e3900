/*
 * Get settles the outcome at once and parks it with a countdown; Poll counts down, finishes the
 * requests that are due through Complete and then drops the finished ones. A request whose caller
 * lets go of its handle before then is cancelled.
 */
#include "platform/headless/scripted_http_client.hpp"

#include <algorithm>
#include <utility>

#include "host/services/url_policy.hpp"

namespace hs {

void ScriptedHttpClient::SetAnswer(const std::string& url, ScriptedHttpAnswer answer) {
  _answers[url] = std::move(answer);
}

HttpRequestHandle ScriptedHttpClient::Get(std::string_view url) {
  _requests.emplace_back(url);
  Pending pending;
  pending.request = std::make_shared<HttpRequest>(std::string(url));
  // Refusal beats offline, which beats the table. The answer is copied here, so a later SetAnswer
  // or SetOffline leaves this request as it is.
  if (Status allowed = UrlPolicy::CheckFetchable(url); !allowed) {
    pending.refusal = allowed.Message();
  } else if (_offline) {
    pending.answer.failure = HttpFailure::Network;
  } else if (auto found = _answers.find(url); found != _answers.end()) {
    pending.answer = found->second;
  } else {
    pending.answer = {.status = 404, .body = "not found"};
  }
  // A count of 0 still waits for one Poll(); a count of 3 finishes on the third.
  pending.pollsLeft = std::max(1, pending.answer.pollsUntilDone);
  HttpRequestHandle request = pending.request;
  _pending.push_back(std::move(pending));
  return request;
}

void ScriptedHttpClient::Poll() {
  for (Pending& pending : _pending) {
    // A count of 1 means only _pending still holds the request.
    if (pending.request.use_count() == 1) {
      pending.request->Fail(HttpFailure::Cancelled, "dropped by its owner");
    } else if (--pending.pollsLeft <= 0) {
      Complete(pending);
    }
  }
  // Erased after the loop, since erasing inside it would invalidate the iteration.
  std::erase_if(_pending, [](const Pending& p) { return p.request->IsDone(); });
}

void ScriptedHttpClient::Complete(Pending& pending) const {
  HttpRequest& request = *pending.request;
  const ScriptedHttpAnswer& answer = pending.answer;
  if (!pending.refusal.empty()) {
    request.Fail(HttpFailure::Refused, pending.refusal);
  } else if (answer.failure != HttpFailure::None) {
    request.Fail(answer.failure, std::string("scripted ") + std::string(HttpFailureName(answer.failure)));
  } else if (answer.body.size() > _limits.maxBodyBytes) {
    request.Fail(HttpFailure::TooLarge,
                 "answer larger than " + std::to_string(_limits.maxBodyBytes) + " bytes",
                 answer.status);
  } else {
    request.Complete(answer.status, answer.body);
  }
}

}  // namespace hs
