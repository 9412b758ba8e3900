#pragma once
// UrlOpener for tests and headless runs: applies the same address check as the real one and
// records what would have been opened and what was refused, opening nothing.

#include <string>
#include <vector>

#include "host/services/url_opener.hpp"

namespace hs {

class RecordingUrlOpener final : public UrlOpener {
 public:
  Status Open(std::string_view url) override;

  const std::vector<std::string>& Opened() const { return _opened; }
  const std::vector<std::string>& Refused() const { return _refused; }

 private:
  std::vector<std::string> _opened;
  std::vector<std::string> _refused;
};

}  // namespace hs
