#pragma once
// HttpClient for tests and headless runs: answers from a table (address -> status, body, or a
// failure), records every address asked for, and can be switched offline. Answers arrive at a
// later Poll(), as they would from the network, and obey the same address check and body cap.

#include <map>
#include <string>
#include <vector>

#include "host/services/http_client.hpp"

namespace hs {

struct ScriptedHttpAnswer {
  long status = 200;
  std::string body{};
  HttpFailure failure = HttpFailure::None;  // not None: the request fails this way instead
  int pollsUntilDone = 1;                   // Poll() calls before it completes, >= 1
};

class ScriptedHttpClient final : public HttpClient {
 public:
  explicit ScriptedHttpClient(HttpClientLimits limits = {}) : _limits(limits) {}

  // Exact address match. Addresses missing from the table answer 404.
  void SetAnswer(const std::string& url, ScriptedHttpAnswer answer);
  // Offline: every request fails with a network error, as without any connection.
  void SetOffline(bool offline) { _offline = offline; }
  // Every address passed to Get, in order, refused ones included.
  const std::vector<std::string>& Requests() const { return _requests; }

  HttpRequestHandle Get(std::string_view url) override;
  void Poll() override;
  int InFlight() const override { return static_cast<int>(_pending.size()); }

 private:
  struct Pending {
    HttpRequestHandle request;
    ScriptedHttpAnswer answer;
    std::string refusal;  // not empty: refused by the address check
    int pollsLeft = 1;
  };

  void Complete(Pending& pending) const;

  HttpClientLimits _limits;
  std::map<std::string, ScriptedHttpAnswer, std::less<>> _answers;
  std::vector<Pending> _pending;
  std::vector<std::string> _requests;
  bool _offline = false;
};

}  // namespace hs
