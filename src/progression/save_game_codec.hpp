#pragma once
// The text form of the save record and its digest rule. This is the only place that knows the
// file format; the fuzz target drives ParseText directly.
//
// Writing: the JSON library's pretty form, members in declaration order, HashOfContents last,
// written straight into a reusable buffer (save_text_writer.hpp) so that a save builds no JSON
// document and, once warm, allocates nothing. The covered part of the text is written first; the
// digest member's value and the closing brace follow once the digest is known.
//
// Reading never trusts the text. After parsing, the record is normalised in memory: a missing
// member or one of the wrong type takes the new-record default; unknown members are ignored;
// the fixed arrays are padded with defaults or cut to 50; out-of-range enumerations and indices
// take the new-record default; volumes are clamped to 0..1; non-finite floats take the default;
// ticks outside 0..DateTime::MaxTicks become 0; integers outside the 32-bit range take the
// default; list elements that are not integers are dropped; a suspension time that does not
// read as "MM/dd/yyyy hh:mm:ss tt" takes the default. Each repair is reported as one line.

#include <string>
#include <string_view>
#include <vector>

#include "progression/save_game_data.hpp"
#include "util/result.hpp"

namespace hs {

struct ParsedSave {
  SaveGameData record;               // normalised
  bool hasHashOfContents = false;    // the member was present as a string
  std::vector<std::string> repairs;  // "OwnShopItemArray: 3 elements, padded to 50", ...
};

class SaveGameCodec {
 public:
  SaveGameCodec() = delete;

  static constexpr std::string_view kDigestKey = "HashOfContents";

  // The pretty JSON text of the record.
  static std::string ToText(const SaveGameData& record);
  // Writes the record's text into `out` (cleared first, its capacity reused) up to and including
  // the name of the last key, "HashOfContents": exactly the part the digest covers (nothing
  // after it repeats the key, since the digest that follows is hexadecimal).
  static void WriteCoveredText(const SaveGameData& record, std::string& out);
  // Completes a text from WriteCoveredText with `digest` as the value of HashOfContents.
  static void FinishText(std::string_view digest, std::string& out);
  // An error (for the log, naming the parser's position) unless the text is one JSON object.
  static Result<ParsedSave> ParseText(std::string_view text);

  // The part of a file text the digest covers: from its first character up to and including the
  // last occurrence of "HashOfContents"; the whole text when that does not occur or occurs only
  // at the very first character.
  // (StringExtension::RemoveEverythingAfterLast with "HashOfContents".)
  static std::string CoveredText(std::string_view text);
};

}  // namespace hs
