/*
 * Get checks an address and either starts a libcurl transfer or queues a refusal; it completes
 * nothing itself. Poll, to be called repeatedly, fails the queued refusals, cancels transfers
 * whose caller let go, lets libcurl move data without blocking, and passes finished transfers to
 * Finish, which maps the result to an answer or a failure. A started transfer stays in _transfers
 * until Remove takes it and its curl handle down.
 */
#include "platform/posix/curl_http_client.hpp"

#include <curl/curl.h>

#include <mutex>
#include <utility>

#include "host/services/url_policy.hpp"

#ifndef HS_VERSION
// Without a version from the build, the default user agent ends in /0.
#define HS_VERSION "0"
#endif

namespace hs {

// libcurl keeps raw pointers to this object and its errorBuffer, so it lives on the heap and must
// not move or die before its easy handle.
struct CurlHttpClient::Transfer {
  HttpRequestHandle request;
  CURL* easy = nullptr;
  std::string body;
  std::size_t cap = 0;
  bool overCap = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Appends received bytes; returning less than given makes libcurl abort with CURLE_WRITE_ERROR,
// so an over-long body stops arriving at the first chunk past the cap.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<CurlHttpClient::Transfer*>(user);
  const std::size_t bytes = size * count;
  // Tested before appending, so body never exceeds the cap: with a cap of 100 and 90 held, a chunk
  // of 16 is rejected whole, while 10 still fit.
  if (transfer->body.size() + bytes > transfer->cap) {
    transfer->overCap = true;
    return 0;
  }
  transfer->body.append(data, bytes);
  return bytes;
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

CurlHttpClient::CurlHttpClient(HttpClientLimits limits, std::string userAgent)
    : _limits(limits), _userAgent(std::move(userAgent)) {
  GlobalInitOnce();
  if (_userAgent.empty()) _userAgent = std::string("HarbourSiege/") + HS_VERSION;
  _multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  while (!_transfers.empty()) {
    // Failed first, since Remove destroys the transfer. The easy handles must also leave the multi
    // handle before it is cleaned up.
    _transfers.back()->request->Fail(HttpFailure::Cancelled, "client shut down");
    Remove(_transfers.size() - 1);
  }
  if (_multi != nullptr) curl_multi_cleanup(Multi(_multi));
}

HttpRequestHandle CurlHttpClient::Get(std::string_view url) {
  auto request = std::make_shared<HttpRequest>(std::string(url));
  if (Status allowed = UrlPolicy::CheckFetchable(url); !allowed) {
    _refused.emplace_back(request, allowed.Message());
    return request;
  }
  CURL* easy = _multi != nullptr ? curl_easy_init() : nullptr;
  if (easy == nullptr) {
    _refused.emplace_back(request, "could not start a transfer");
    return request;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->easy = easy;
  transfer->cap = _limits.maxBodyBytes;

  curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // CheckFetchable sees only the first address, so redirects need their own limit.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(_limits.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_limits.connectTimeoutMs));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_limits.totalTimeoutMs));
  // Ends the transfer early when the server announces too large a size; OnBody handles bodies of
  // unannounced size.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(_limits.maxBodyBytes));
  // CURLOPT_NOSIGNAL stays off: libcurl then ignores SIGPIPE itself while it works, so a peer
  // that hangs up mid-TLS cannot end the game; the threaded resolver needs no alarm signal.
  curl_easy_setopt(easy, CURLOPT_USERAGENT, _userAgent.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (curl_multi_add_handle(Multi(_multi), easy) != CURLM_OK) {
    // Not yet in _transfers, so Remove will not release this handle.
    curl_easy_cleanup(easy);
    _refused.emplace_back(request, "could not start a transfer");
    return request;
  }
  _transfers.push_back(std::move(transfer));
  return request;
}

void CurlHttpClient::Poll() {
  CompleteRefused();
  // Done before curl_multi_perform, so abandoned transfers get no further network work.
  CancelAbandoned();
  if (_transfers.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(_multi), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    for (std::size_t i = 0; i < _transfers.size(); ++i) {
      if (_transfers[i]->easy != message->easy_handle) continue;
      // Reads the result before Remove, which invalidates message; the break then leaves the loop
      // over the vector that has just shrunk.
      Finish(*_transfers[i], static_cast<int>(message->data.result));
      Remove(i);
      break;
    }
  }
}

int CurlHttpClient::InFlight() const {
  return static_cast<int>(_transfers.size() + _refused.size());
}

void CurlHttpClient::Finish(Transfer& transfer, int curlCode) {
  // Stays 0 when no response arrived.
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  const auto code = static_cast<CURLcode>(curlCode);
  HttpRequest& request = *transfer.request;
  // An HTTP error such as 404 lands here too: the transfer itself worked.
  if (code == CURLE_OK) {
    request.Complete(status, std::move(transfer.body));
    return;
  }
  const std::string detail =
      transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
  // OnBody's abort comes back as CURLE_WRITE_ERROR, so the flag keeps it from being reported as a
  // network failure.
  if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
    request.Fail(HttpFailure::TooLarge,
                 "answer larger than " + std::to_string(transfer.cap) + " bytes", status);
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    request.Fail(HttpFailure::Timeout, detail, status);
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
    request.Fail(HttpFailure::Refused, "redirect outside http/https: " + detail, status);
  } else {
    request.Fail(HttpFailure::Network, detail, status);
  }
}

void CurlHttpClient::Remove(std::size_t index) {
  CURL* easy = _transfers[index]->easy;
  // Detach, clean up, then erase: libcurl may use the Transfer's buffers until the handle is gone.
  curl_multi_remove_handle(Multi(_multi), easy);
  curl_easy_cleanup(easy);
  _transfers.erase(_transfers.begin() + static_cast<std::ptrdiff_t>(index));
}

void CurlHttpClient::CompleteRefused() {
  for (auto& [request, reason] : _refused) request->Fail(HttpFailure::Refused, std::move(reason));
  _refused.clear();
}

void CurlHttpClient::CancelAbandoned() {
  // Backwards, because Remove shifts later entries down and a forward loop would skip one.
  for (std::size_t i = _transfers.size(); i-- > 0;) {
    if (_transfers[i]->request.use_count() == 1) {
      _transfers[i]->request->Fail(HttpFailure::Cancelled, "dropped by its owner");
      Remove(i);
    }
  }
}

}  // namespace hs
