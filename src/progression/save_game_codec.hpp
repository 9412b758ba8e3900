#pragma once
// The text form of the save record and its digest rule. This is the only place that knows the
// file format; the fuzz target drives ParseText directly.
//
// Writing: the JSON library's pretty form, members in declaration order, HashOfContents last,
// written straight into a reusable buffer (save_text_writer.hpp) so that a save builds no JSON
// document and, once warm, allocates nothing. The covered part of the text is written first; the
// digest member's value and the closing brace follow once the digest is known.
//
// Reading never trusts the text, and never refuses a record for a value it can clamp. After
// parsing, the record is normalised in memory: a missing member or one of the wrong type takes
// the new-record default; unknown members are ignored; counts (Score, HighScore,
// GamePlayCounter, Coin, AdsDelayCounter, mission counters, list scores) are clamped to
// 0..2^31-1 and claim counters to 0..1, a fraction cut towards zero; the fixed arrays are padded
// with defaults or cut to 50; out-of-range enumerations and indices take the new-record default;
// volumes and AlphaModifier are clamped to 0..1; ticks to 0..DateTime::MaxTicks; a number too
// large even for the parser (1e39) is read as the largest of its sign and clamped; the lists are
// cut to their bounds (below); list elements that are not numbers are dropped; a suspension time
// that does not read as "MM/dd/yyyy hh:mm:ss tt" takes the default. Each member repaired gives
// one line.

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

  // Bounds of the lists, kept when loading and before every save, so every record the game can
  // write stays far below the reader's cap (SaveGameController::kMaxFileBytes). The score list
  // keeps its 10 newest (first); the used-promotion list its newest (last), a cap far above
  // any real catalogue.
  static constexpr std::size_t kMaxScoreList = 10;
  static constexpr std::size_t kMaxUsedPidList = 1000;
  static constexpr float kMaxAlphaModifier = 1.0f;
  // Texts the game writes itself; longer ones cannot be its own and take their default.
  static constexpr std::size_t kMaxTimestampText = 32;
  // Numbers too large for the parser that a load mends (clamps) before it gives up.
  static constexpr int kMaxMendedNumbers = 16;

  // Cuts the record's lists to their bounds and a timestamp text that cannot be the game's own
  // to its default; allocation-free. SaveGame calls it before writing.
  static void Bound(SaveGameData& record);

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
