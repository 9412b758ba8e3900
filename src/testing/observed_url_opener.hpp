#pragma once
// A UrlOpener that forwards to another one and reports each address and its outcome: the
// trace's "url" events come from here.

#include <functional>
#include <string_view>
#include <utility>

#include "host/services/url_opener.hpp"

namespace hs {

class ObservedUrlOpener final : public UrlOpener {
 public:
  using OpenObserver = std::function<void(std::string_view url, const Status& outcome)>;

  explicit ObservedUrlOpener(UrlOpener& inner) : _inner(inner) {}
  void SetOpenObserver(OpenObserver observer) { _observer = std::move(observer); }

  Status Open(std::string_view url) override {
    Status outcome = _inner.Open(url);
    if (_observer) _observer(url, outcome);
    return outcome;
  }

 private:
  UrlOpener& _inner;
  OpenObserver _observer;
};

}  // namespace hs
