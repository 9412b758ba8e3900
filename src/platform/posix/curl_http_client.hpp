#pragma once
// HttpClient on libcurl's multi interface: Poll() runs curl_multi_perform and collects finished
// transfers with curl_multi_info_read, both of which return without waiting for the network.
// Protocols (redirects included) are limited to http and https inside libcurl itself.

#include <memory>
#include <string>
#include <vector>

#include "host/services/http_client.hpp"

namespace hs {

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(HttpClientLimits limits = {}, std::string userAgent = {});
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestHandle Get(std::string_view url) override;
  void Poll() override;
  int InFlight() const override;

  const HttpClientLimits& Limits() const { return _limits; }

  struct Transfer;  // one easy handle and its body; defined in the .cpp

 private:

  void Finish(Transfer& transfer, int curlCode);
  void Remove(std::size_t index);
  void CompleteRefused();
  void CancelAbandoned();

  HttpClientLimits _limits;
  std::string _userAgent;
  void* _multi = nullptr;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> _transfers;
  std::vector<std::pair<HttpRequestHandle, std::string>> _refused;  // request, reason
};

}  // namespace hs
