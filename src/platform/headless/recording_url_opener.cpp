/*
 * Each address either passes the openable check and joins one list, or joins the other, is logged
 * and returns the check's failure.
 */
#include "platform/headless/recording_url_opener.hpp"

#include "host/services/log_stream.hpp"
#include "host/services/url_policy.hpp"

namespace hs {

Status RecordingUrlOpener::Open(std::string_view url) {
  if (Status allowed = UrlPolicy::CheckOpenable(url); !allowed) {
    _refused.emplace_back(url);
    LogStream::LogWarning("Refused to open \"" + UrlPolicy::ForLog(url) + "\": " + allowed.Message());
    return allowed;
  }
  _opened.emplace_back(url);
  return {};
}

}  // namespace hs
