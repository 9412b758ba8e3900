#pragma once
// The game's one JSON type, declared for headers. Members keep their insertion order, integers are
// 64-bit and floating-point numbers single precision, so a float such as 0.75f or 0.1f is written
// in its shortest round-trip form ("0.75", "0.1") rather than as the nearest double.
// Include "util/json.hpp" (the full library) only in the .cpp files that build or read values.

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
// Parses a whole text; an error with the parser's message (position included) for anything that is
// not exactly one JSON value.
Result<Json> JsonFromText(std::string_view text);

}  // namespace hs
