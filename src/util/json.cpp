/*
 * Writes JSON values as text and parses text into them. Both writers go through the library's dump
 * and differ only in indentation. Parsing feeds the text to an event-driven builder that fills the
 * root value; on failure the builder keeps the position and reason, from which JsonFromText works
 * out line, column and excerpt for one short error message.
 */
#include "util/json.hpp"

#include <algorithm>
#include <exception>

#include "util/text_file.hpp"

namespace hs {

namespace {

constexpr std::size_t kExcerptBytes = 32;  // of the text, before escaping
constexpr std::size_t kReasonChars = 120;

// The library's DOM builder, noting where and why the parse stopped instead of throwing.
class DomBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit DomBuilder(Json& into) : json_sax_dom_parser(into, false) {}

  // Hides the base's handler of the same name. sax_parse is a template on the handler type, so it
  // picks this one without a virtual call; returning false ends the parse.
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
    failed = true;
    offset = position;
    tokenBytes = token.size();
    // 406 is the library's id for a number that overflows.
    numberOverflow = ex.id == 406;
    reason = ex.what();
    return false;
  }

  bool failed = false;
  std::size_t offset = 0;
  std::size_t tokenBytes = 0;
  bool numberOverflow = false;
  std::string reason;
};

// The library's own words without its prefix, position and (possibly huge) "last read" quote.
std::string ShortReason(std::string reason) {
  if (const std::size_t bracket = reason.find("] ");
      reason.starts_with("[json.exception.") && bracket != std::string::npos) {
    reason.erase(0, bracket + 2);
  }
  if (reason.starts_with("parse error")) {
    if (const std::size_t colon = reason.find(": "); colon != std::string::npos) {
      reason.erase(0, colon + 2);
    }
  }
  if (const std::size_t quote = reason.find("; last read"); quote != std::string::npos) {
    reason.erase(quote);
  }
  return EscapedExcerpt(reason, kReasonChars);
}

}  // namespace

std::string JsonToPrettyText(const Json& value) {
  return value.dump(4, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::string JsonToText(const Json& value) {
  return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

Result<Json> JsonFromText(std::string_view text, JsonTextError* where) {
  Json root;
  DomBuilder builder(root);
  try {
    if (Json::sax_parse(text.begin(), text.end(), &builder) && !builder.failed) return root;
  } catch (const std::exception& e) {
    builder.failed = true;
    builder.offset = text.size();
    builder.reason = e.what();
  }
  // The library also counts reading the end of input, so its position can be one past the text.
  const std::size_t offset = std::min(builder.offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lineStart =
      before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  // The excerpt stays on the failing line: offset 50 with the line starting at 10 gives 18, with
  // the line starting at 40 gives 40.
  const std::size_t excerptStart =
      std::max(lineStart, offset > kExcerptBytes ? offset - kExcerptBytes : 0);
  if (where != nullptr) {
    *where = JsonTextError{.offset = offset,
                           .tokenBytes = std::min(builder.tokenBytes, offset),
                           .numberOverflow = builder.numberOverflow};
  }
  std::string message = "line " + std::to_string(line) + ", column " +
                        std::to_string(offset - lineStart + 1) + ": " + ShortReason(builder.reason);
  if (offset > excerptStart) {
    message += " (after \"" +
               EscapedExcerpt(text.substr(excerptStart, offset - excerptStart), kExcerptBytes) +
               "\")";
  }
  return Error{message};
}

}  // namespace hs
