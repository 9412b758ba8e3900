#pragma once
// The game's one JSON type, declared for headers. Members keep their insertion order, integers are
// 64-bit and floating-point numbers single precision, so a float such as 0.75f or 0.1f is written
// in its shortest round-trip form ("0.75", "0.1") rather than as the nearest double.
// Include "util/json.hpp" (the full library) only in the .cpp files that build or read values.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "util/result.hpp"

namespace hs {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// Pretty form: one member per line, nested values indented by four spaces, "\n" line ends, no
// final line break. Invalid UTF-8 in strings is replaced, never thrown.
std::string JsonToPrettyText(const Json& value);
// Compact one-line form (for JSON Lines).
std::string JsonToText(const Json& value);
// Where a parse stopped, for callers that mend and try again.
struct JsonTextError {
  std::size_t offset = 0;       // bytes of the text read when the parser stopped
  std::size_t tokenBytes = 0;   // the token it stopped on ends at `offset`
  bool numberOverflow = false;  // that token is a number too large for its type
};

// Parses a whole text; for anything that is not exactly one JSON value, an error of the form
// "line 3, column 14: <what is wrong> (after \"<at most 32 bytes before it, escaped>\")": short
// whatever the text holds, so it can go into a log line as it is.
Result<Json> JsonFromText(std::string_view text, JsonTextError* where = nullptr);

}  // namespace hs
