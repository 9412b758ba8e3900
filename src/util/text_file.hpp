#pragma once
// Whole text files named on the command line (settings, scripts).

#include <cstddef>
#include <string>

#include "util/result.hpp"

namespace hs {

// The file's bytes; an error naming the file when it is missing, unreadable or larger than
// `maxBytes`.
Result<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes = 64u << 20);

}  // namespace hs
