/*
 * Turns the save record into JSON text and back. Writing has two steps so that a digest can be
 * computed in between: WriteCoveredText stops after the name of the digest member, and FinishText
 * adds the value and closes the object. Reading parses the text, then ReadRecord sends the members
 * one after another through a MemberReader, which starts from a default record, overwrites a field
 * when its member is usable and notes repairs in ParsedSave. The digest is copied as found;
 * comparing it is left to the caller.
 */
#include "progression/save_game_codec.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "progression/save_text_writer.hpp"
#include "util/date_time.hpp"
#include "util/json.hpp"
#include "util/string_extension.hpp"

namespace hs {

namespace {

constexpr int kLength = SaveGameData::kArrayLength;

// Which end of an overlong list survives. Scores are stored newest first and used promotion ids
// newest last, so each list names the end that holds its newest entries.
enum class ListEnd { First, Last };

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Reads one member of the parsed object into the record, repairing what cannot be trusted.
class MemberReader {
 public:
  // Both arguments are kept by reference, so the parsed document and the ParsedSave must outlive
  // the reader.
  MemberReader(const Json& object, ParsedSave& out) : _object(object), _out(out) {}

  // Null (and a repair noted) when the member is absent.
  const Json* Find(const char* name) {
    const auto it = _object.find(name);
    if (it == _object.end()) {
      Repair(name, "missing, default used");
      return nullptr;
    }
    // Points into the parsed document, so it stays valid while that document is neither changed
    // nor destroyed.
    return &*it;
  }

  // One line per member: a second repair of the same member joins the first.
  void Repair(std::string_view name, std::string_view what) {
    std::string head(name);
    head += ": ";
    // Looks at the last line alone, so joining works because the repairs of one member come
    // directly after each other. The colon and space in the head keep a name from matching a
    // longer name that begins with it.
    if (!_out.repairs.empty() && _out.repairs.back().starts_with(head)) {
      _out.repairs.back() += "; ";
      _out.repairs.back() += what;
      return;
    }
    _out.repairs.push_back(head + std::string(what));
  }

  // Any JSON number as a whole number in lo..hi: a fraction is cut towards zero and a value
  // outside the range takes the nearer end (`clamped` is then set). Nothing for a non-number.
  static std::optional<std::int64_t> Whole(const Json& value, std::int64_t lo, std::int64_t hi,
                                           bool& clamped) {
    // `clamped` is set but not cleared here, which lets a caller pass one flag through a whole
    // list and learn whether any element was changed.
    if (value.is_number_float()) {
      const double d = value.get<float>();  // finite: the parser refuses anything else
      const double whole = std::trunc(d);
      const double low = static_cast<double>(lo);
      const double high = static_cast<double>(hi);
      if (whole != d || whole < low || whole > high) clamped = true;
      // The ends are returned before the cast, so the cast sees only values strictly between them.
      // This matters for large limits, where the double made from `hi` may be rounded. For 0..100,
      // 12.7 gives 12, -0.5 gives 0 and 250.0 gives 100, each with `clamped` set.
      if (whole <= low) return lo;
      if (whole >= high) return hi;
      return static_cast<std::int64_t>(whole);
    }
    std::int64_t v = 0;
    // Unsigned comes first because the library counts unsigned values as integers too, and one
    // above the signed 64-bit range would turn negative if read as signed. `hi` must not be
    // negative: the cast below would make it a huge bound.
    if (value.is_number_unsigned()) {
      const auto u = value.get<std::uint64_t>();
      v = u > static_cast<std::uint64_t>(hi) ? hi : static_cast<std::int64_t>(u);
      // Set here because `v` already equals `hi` by now, so the range test further down would not
      // notice the change.
      if (u > static_cast<std::uint64_t>(hi)) clamped = true;
    } else if (value.is_number_integer()) {
      v = value.get<std::int64_t>();
    } else {
      return std::nullopt;
    }
    if (v < lo || v > hi) clamped = true;
    return std::clamp(v, lo, hi);
  }

  static std::string RangeText(std::int64_t lo, std::int64_t hi) {
    return std::to_string(lo) + ".." + std::to_string(hi);
  }

  // A whole number in lo..hi, clamped into it; a non-number keeps the default.
  void ReadInt(const char* name, int& field, int lo, int hi) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    bool clamped = false;
    // The condition asks whether there is a value, not whether it is non-zero, so a stored 0 is
    // accepted.
    if (const auto v = Whole(*value, lo, hi, clamped)) {
      field = static_cast<int>(*v);
      if (clamped) Repair(name, "out of range or not whole, clamped to " + RangeText(lo, hi));
    } else {
      Repair(name, "not a number, default used");
    }
  }

  // An enumeration or index in first..last; anything else keeps the default (the nearest end
  // of a list of choices means nothing).
  void ReadIntIn(const char* name, int& field, int first, int last) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    bool clamped = false;
    const auto v = Whole(*value, first, last, clamped);
    // A fraction counts as clamped as well: with 0..3, both 7 and 2.5 keep the default, although
    // 2.5 would cut to a valid 2.
    if (v && !clamped) {
      field = static_cast<int>(*v);
    } else {
      Repair(name, "not one of " + RangeText(first, last) + ", default used");
    }
  }

  // Follows ReadInt, but the field has 64 bits and takes the result of Whole without narrowing.
  void ReadTicks(const char* name, std::int64_t& field) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    bool clamped = false;
    if (const auto v = Whole(*value, 0, DateTime::MaxTicks, clamped)) {
      field = *v;
      if (clamped)
        Repair(name, "out of range, clamped to 0.." + std::to_string(DateTime::MaxTicks));
    } else {
      Repair(name, "not a tick count, default used");
    }
  }

  void ReadBool(const char* name, bool& field) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    // Only JSON true and false pass; 0, 1 or "true" in quotes leave the field at its default.
    if (value->is_boolean()) {
      field = value->get<bool>();
    } else {
      Repair(name, "not true or false, default used");
    }
  }

  void ReadString(const char* name, std::string& field) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    // Length is not limited here. Bound later resets an overlong timestamp, and SaveGame replaces
    // Version before it writes.
    if (value->is_string()) {
      field = value->get<std::string>();
    } else {
      Repair(name, "not a string, default used");
    }
  }

  // A finite number, clamped to first..last.
  void ReadFloat(const char* name, float& field, float first, float last) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    // Whole numbers pass too, so a volume written as 1 reads as 1.0.
    if (!value->is_number()) {
      Repair(name, "not a number, default used");
      return;
    }
    const double v = value->get<double>();
    if (!std::isfinite(v)) {
      Repair(name, "not finite, default used");
      return;
    }
    // Clamping happens in double, before the narrowing to float, so the cast gets a value within
    // the member's range and the comparison below sees exactly what was read. With 0..1, 1.5
    // becomes 1 and is noted.
    const double clamped = std::clamp(v, static_cast<double>(first), static_cast<double>(last));
    if (clamped != v) Repair(name, "out of range, clamped");
    field = static_cast<float>(clamped);
  }

  // At most `maxCount` whole numbers in lo..hi (clamped); elements that are not numbers are
  // dropped; a longer list keeps its first or its last `maxCount`.
  void ReadIntList(const char* name, std::vector<int>& field, int lo, int hi, std::size_t maxCount,
                   ListEnd keep) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    if (!value->is_array()) {
      Repair(name, "not an array, default used");
      return;
    }
    const std::size_t count = value->size();
    // For the last entries the start is moved forward: 1003 elements with a bound of 1000 start at
    // index 3. In the other cases reading starts at 0.
    const std::size_t from = keep == ListEnd::Last && count > maxCount ? count - maxCount : 0;
    // From here on the default is gone: an empty array, or one with no numbers in it, gives an
    // empty list.
    field.clear();
    // Reserving the smaller of the two sizes keeps a huge array in the text from deciding how much
    // memory is taken.
    field.reserve(std::min(count, maxCount));
    bool dropped = false;
    bool clamped = false;
    // The bound counts accepted numbers. When the first 10 of 12 are wanted and index 1 is a
    // string, indices 0 and 2 to 10 are kept. When the last ones are wanted the window is fixed,
    // so a dropped element shortens the list and nothing older fills the gap.
    for (std::size_t i = from; i < count && field.size() < maxCount; ++i) {
      if (const auto v = Whole((*value)[i], lo, hi, clamped)) {
        field.push_back(static_cast<int>(*v));
      } else {
        dropped = true;
      }
    }
    if (count > maxCount) {
      Repair(name, std::to_string(count) + " elements, " +
                       (keep == ListEnd::First ? "the first " : "the last ") +
                       std::to_string(maxCount) + " kept");
    }
    if (dropped) Repair(name, "elements that are not numbers dropped");
    if (clamped) Repair(name, "elements clamped to " + RangeText(lo, hi));
  }

  // Exactly 50 elements: a shorter array is padded with the defaults, a longer one cut, and an
  // element of the wrong type takes its default.
  template <class T, class Convert>
  void ReadFixedArray(const char* name, std::array<T, kLength>& field, Convert convert) {
    bool clamped = false;
    const Json* value = Find(name);
    if (value == nullptr) return;
    if (!value->is_array()) {
      Repair(name, "not an array, default used");
      return;
    }
    // The defaults are whatever the field holds on entry, so the record must be freshly
    // constructed when this runs.
    const std::array<T, kLength> defaults = field;
    const std::size_t count = value->size();
    bool badElement = false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kLength); ++i) {
      // With 3 elements in the text, indices 0 to 2 are converted and 3 to 49 keep their defaults.
      // Elements from index 50 on are not looked at.
      if (i >= count) {
        field[i] = defaults[i];
        continue;
      }
      // Tests that a value came back, not what it is, so false and 0 are stored rather than
      // counted as bad elements.
      if (const auto v = convert((*value)[i], clamped)) {
        field[i] = *v;
      } else {
        field[i] = defaults[i];
        badElement = true;
      }
    }
    // The messages spell out 50, so they have to change together with kLength.
    if (count < static_cast<std::size_t>(kLength)) {
      Repair(name, std::to_string(count) + " elements, padded to 50");
    } else if (count > static_cast<std::size_t>(kLength)) {
      Repair(name, std::to_string(count) + " elements, cut to 50");
    }
    if (badElement) Repair(name, "elements of the wrong type take their default");
    if (clamped) Repair(name, "elements out of range or not whole, clamped");
  }

 private:
  const Json& _object;
  ParsedSave& _out;
};

// A fixed array's element: a whole number in lo..hi, clamped.
auto WholeIn(int lo, int hi) {
  // The bounds are captured by value because the lambda is used after WholeIn has returned.
  return [lo, hi](const Json& v, bool& clamped) -> std::optional<int> {
    const auto whole = MemberReader::Whole(v, lo, hi, clamped);
    if (!whole) return std::nullopt;
    return static_cast<int>(*whole);
  };
}

// Expects `r` to hold the defaults, since a member that is absent or unusable leaves its field
// alone. The names must match the keys in WriteCoveredText exactly; a key that differs would read
// as missing and lose the stored value at the next load.
void ReadRecord(MemberReader& in, SaveGameData& r) {
  using Limits = SaveGameCodec;
  in.ReadString("Version", r.Version);
  in.ReadInt("Score", r.Score, 0, kMaxInt);
  in.ReadInt("HighScore", r.HighScore, 0, kMaxInt);
  in.ReadInt("GamePlayCounter", r.GamePlayCounter, 0, kMaxInt);
  in.ReadIntList("GameOverScoreList", r.GameOverScoreList, 0, kMaxInt, Limits::kMaxScoreList,
                 ListEnd::First);
  in.ReadFloat("AlphaModifier", r.AlphaModifier, 0.0f, Limits::kMaxAlphaModifier);
  in.ReadBool("BackgroundMusicEnabled", r.BackgroundMusicEnabled);
  in.ReadBool("SoundEffectsEnabled", r.SoundEffectsEnabled);
  in.ReadFloat("BackgroundMusicVolume", r.BackgroundMusicVolume, 0.0f, 1.0f);
  in.ReadFloat("SoundEffectsVolume", r.SoundEffectsVolume, 0.0f, 1.0f);
  in.ReadBool("VibrateEnabled", r.VibrateEnabled);
  in.ReadBool("TutorialEnabled", r.TutorialEnabled);
  // Ids may take any int value, negative ones included, so the range only catches numbers that do
  // not fit an int.
  in.ReadIntList("CrossPromotionUsedPidList", r.CrossPromotionUsedPidList,
                 std::numeric_limits<int>::min(), kMaxInt, Limits::kMaxUsedPidList, ListEnd::Last);
  // Goes through an int because the reader fills ints. It starts with the default, so a refused
  // value casts back to that same default.
  int ageRange = static_cast<int>(r.AgeRangeType);
  in.ReadIntIn("AgeRangeType", ageRange, static_cast<int>(AgeRangeType::None),
               static_cast<int>(AgeRangeType::EighteenAndOlder));
  r.AgeRangeType = static_cast<AgeRangeType>(ageRange);
  in.ReadBool("UIRateGameEnabled", r.UIRateGameEnabled);
  in.ReadTicks("UIRateGameNextShowTime", r.UIRateGameNextShowTime);
  in.ReadInt("Coin", r.Coin, 0, kMaxInt);
  in.ReadIntIn("CurrentEquippedShopItem", r.CurrentEquippedShopItem, 0, kShopItemCount - 1);
  in.ReadFixedArray("OwnShopItemArray", r.OwnShopItemArray,
                    [](const Json& v, bool&) -> std::optional<bool> {
                      if (v.is_boolean()) return v.get<bool>();
                      return std::nullopt;
                    });
  int mission = ToIndex(r.CurrentMissionType);
  in.ReadIntIn("CurrentMissionType", mission, 0, kMissionCount - 1);
  r.CurrentMissionType = static_cast<MissionType>(mission);
  in.ReadFixedArray("MissionCounterArray", r.MissionCounterArray, WholeIn(0, kMaxInt));
  // A claim counter is either 0 or 1, so a stored 5 becomes 1.
  in.ReadFixedArray("MissionClaimedCounterArray", r.MissionClaimedCounterArray, WholeIn(0, 1));
  in.ReadInt("AdsDelayCounter", r.AdsDelayCounter, 0, kMaxInt);
  in.ReadBool("AdsTemporarilyDisabled", r.AdsTemporarilyDisabled);
  in.ReadString("AdsTemporarilyDisabledTimeLeft", r.AdsTemporarilyDisabledTimeLeft);
  // ReadString checked the JSON type alone; this checks that the text reads as a time. It comes
  // straight after that call so that Repair can join both notes into one line.
  if (!DateTime::ParseTimestampText(r.AdsTemporarilyDisabledTimeLeft)) {
    in.Repair("AdsTemporarilyDisabledTimeLeft",
              "not a \"MM/dd/yyyy hh:mm:ss tt\" time, default used");
    r.AdsTemporarilyDisabledTimeLeft = SaveGameData::kDefaultAdsTemporarilyDisabledTimeLeft;
  }
}

}  // namespace

void SaveGameCodec::Bound(SaveGameData& r) {
  // The newest score is first, so resizing drops the oldest ones from the end.
  if (r.GameOverScoreList.size() > kMaxScoreList) r.GameOverScoreList.resize(kMaxScoreList);
  std::vector<int>& used = r.CrossPromotionUsedPidList;
  // The size test is needed: with fewer ids than the bound, `end() - kMaxUsedPidList` would point
  // before the beginning. With 1003 ids the 3 oldest, at the front, are erased.
  if (used.size() > kMaxUsedPidList) {
    used.erase(used.begin(), used.end() - static_cast<std::ptrdiff_t>(kMaxUsedPidList));
  }
  // Checks length only; whether the text reads as a time is decided when it is loaded.
  if (r.AdsTemporarilyDisabledTimeLeft.size() > kMaxTimestampText) {
    r.AdsTemporarilyDisabledTimeLeft = SaveGameData::kDefaultAdsTemporarilyDisabledTimeLeft;
  }
}

std::string SaveGameCodec::ToText(const SaveGameData& record) {
  std::string text;
  // Uses HashOfContents as it stands in the record and computes no digest, so the caller must have
  // set it for this content.
  WriteCoveredText(record, text);
  FinishText(record.HashOfContents, text);
  return text;
}

void SaveGameCodec::WriteCoveredText(const SaveGameData& r, std::string& out) {
  // Clearing keeps the buffer's capacity, so repeated saves through the same string need not
  // allocate again.
  out.clear();
  SaveTextWriter w(out);
  w.BeginObject();
  w.Key("Version");
  w.String(r.Version);
  w.Key("Score");
  w.Int(r.Score);
  w.Key("HighScore");
  w.Int(r.HighScore);
  w.Key("GamePlayCounter");
  w.Int(r.GamePlayCounter);
  w.Key("GameOverScoreList");
  w.IntArray(r.GameOverScoreList);
  w.Key("AlphaModifier");
  w.Float(r.AlphaModifier);
  w.Key("BackgroundMusicEnabled");
  w.Bool(r.BackgroundMusicEnabled);
  w.Key("SoundEffectsEnabled");
  w.Bool(r.SoundEffectsEnabled);
  w.Key("BackgroundMusicVolume");
  w.Float(r.BackgroundMusicVolume);
  w.Key("SoundEffectsVolume");
  w.Float(r.SoundEffectsVolume);
  w.Key("VibrateEnabled");
  w.Bool(r.VibrateEnabled);
  w.Key("TutorialEnabled");
  w.Bool(r.TutorialEnabled);
  w.Key("CrossPromotionUsedPidList");
  w.IntArray(r.CrossPromotionUsedPidList);
  w.Key("AgeRangeType");
  // Written as a number, which is the form ReadIntIn expects back.
  w.Int(static_cast<int>(r.AgeRangeType));
  w.Key("UIRateGameEnabled");
  w.Bool(r.UIRateGameEnabled);
  w.Key("UIRateGameNextShowTime");
  w.Int(r.UIRateGameNextShowTime);
  w.Key("Coin");
  w.Int(r.Coin);
  w.Key("CurrentEquippedShopItem");
  w.Int(r.CurrentEquippedShopItem);
  w.Key("OwnShopItemArray");
  w.BoolArray(r.OwnShopItemArray);
  w.Key("CurrentMissionType");
  w.Int(ToIndex(r.CurrentMissionType));
  w.Key("MissionCounterArray");
  w.IntArray(r.MissionCounterArray);
  w.Key("MissionClaimedCounterArray");
  w.IntArray(r.MissionClaimedCounterArray);
  w.Key("AdsDelayCounter");
  w.Int(r.AdsDelayCounter);
  w.Key("AdsTemporarilyDisabled");
  w.Bool(r.AdsTemporarilyDisabled);
  w.Key("AdsTemporarilyDisabledTimeLeft");
  w.String(r.AdsTemporarilyDisabledTimeLeft);
  // The text must end right after the name, before its closing quote, because CoveredText cuts a
  // loaded file at the same place. If the two ends differed by one character, each saved file
  // would fail its digest check on loading.
  w.OpenKey(kDigestKey);
}

void SaveGameCodec::FinishText(std::string_view digest, std::string& out) {
  // A second writer goes on at the end of the same buffer, so `out` must still be exactly what
  // WriteCoveredText left.
  SaveTextWriter w(out);
  w.CloseKey();
  w.String(digest);
  w.EndObject();
}

Result<ParsedSave> SaveGameCodec::ParseText(std::string_view text) {
  Json parsed;
  std::string mended;  // a copy of the text, made only when a number must be mended
  std::string_view source = text;
  // Each pass parses from the start and mends at most one number. Sixteen numbers that are too
  // large still load, on the seventeenth parse; one more gives the error.
  for (int mends = 0;; ++mends) {
    JsonTextError where;
    Result<Json> result = JsonFromText(source, &where);
    if (result) {
      parsed = std::move(result).Value();
      break;
    }
    if (!where.numberOverflow || mends == kMaxMendedNumbers) {
      return Error{"not valid JSON: " + result.Message()};
    }
    // A number beyond the parser's range (1e39, 1e999) stands for the largest of its sign,
    // which the member's own range then clamps: such a value never costs the whole record.
    if (mended.empty()) mended.assign(text);
    // The offset is the end of the token, so its start lies one token length earlier: a 5-byte
    // "1e999" ending at 20 starts at 15.
    const std::size_t at = where.offset - where.tokenBytes;
    mended.replace(at, where.tokenBytes, mended[at] == '-' ? "-3e38" : "3e38");
    // The replacement can move the buffer or change its length, so the view is taken anew before
    // the next parse.
    source = mended;
  }
  // A bare array or number is valid JSON but has no members to look up.
  if (!parsed.is_object()) return Error{"not a JSON object"};

  ParsedSave out;
  MemberReader in(parsed, out);
  ReadRecord(in, out.record);
  // Absence is a repair and not an error: the record is still returned, and hasHashOfContents
  // tells the caller there is nothing to compare.
  const auto digest = parsed.find(std::string(kDigestKey));
  if (digest != parsed.end() && digest->is_string()) {
    out.record.HashOfContents = digest->get<std::string>();
    out.hasHashOfContents = true;
  } else {
    out.repairs.emplace_back("HashOfContents: missing or not a string");
  }
  return out;
}

std::string SaveGameCodec::CoveredText(std::string_view text) {
  // The text `{"HashOfContents": "ab"}` is cut to `{"HashOfContents`, which is the form in which
  // WriteCoveredText ends.
  return StringExtension::RemoveEverythingAfterLast(text, kDigestKey);
}

}  // namespace hs
