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
  } catch (const Json::parse_error& e) {
    return Error{e.what()};
  }
}

}  // namespace hs
