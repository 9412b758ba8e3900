#pragma once
// Opens an address outside the game: the browser, the store or the mail program.
//
// Every backend first checks the address with UrlPolicy::CheckOpenable; a refused address is
// logged as a warning on the log stream (quoted through UrlPolicy::ForLog) and goes nowhere. Opening never waits for the
// program that takes the address.

#include <string_view>

#include "util/result.hpp"

namespace hs {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // Ok when the address was handed on; an error (already logged) when it was refused or the
  // launcher could not be started.
  virtual Status Open(std::string_view url) = 0;
};

}  // namespace hs
