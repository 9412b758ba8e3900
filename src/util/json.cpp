#include "util/json.hpp"

namespace hs {

std::string JsonToPrettyText(const Json& value) {
  return value.dump(4, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::string JsonToText(const Json& value) {
  return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

Result<Json> JsonFromText(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Not only parse_error: a number too large for its type ("1e999") is an out_of_range.
    return Error{e.what()};
  }
}

}  // namespace hs
