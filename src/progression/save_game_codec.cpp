/*
 * Turns the save record into JSON text and back. Writing is split in two around the digest: the
 * covered text comes first and stops at the digest's key, then the digest is appended to the same
 * string. Reading fails as a whole only for text that is not a JSON object; otherwise every member
 * is read on its own, a bad one is replaced or clamped, and a line about it is added to the
 * repairs. The key names in the reader and the writer must match, or a member falls back to its
 * default on the next load.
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

// Reads one member of the parsed object into the record, repairing what cannot be trusted.
class MemberReader {
 public:
  // Holds references only: the parsed object and the result must both outlive the reader.
  MemberReader(const Json& object, ParsedSave& out) : _object(object), _out(out) {}

  // Null (and a repair noted) when the member is absent.
  const Json* Find(const char* name) {
    const auto it = _object.find(name);
    if (it == _object.end()) {
      Repair(name, "missing, default used");
      return nullptr;
    }
    // Points into the parsed object, so it is valid only while that object lives unchanged.
    return &*it;
  }

  void Repair(std::string_view name, std::string_view what) {
    std::string line(name);
    line += ": ";
    line += what;
    _out.repairs.push_back(std::move(line));
  }

  // Accepts JSON integers only; 3.0 is a floating-point value and is refused, not rounded.
  static std::optional<std::int64_t> Integer(const Json& value) {
    // The library counts unsigned values as integers too, so they are excluded here and get their
    // own range test below.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
      return value.get<std::int64_t>();
    }
    if (value.is_number_unsigned()) {
      const auto u = value.get<std::uint64_t>();
      // A value above the signed 64-bit maximum would turn negative in the cast, so it yields
      // null.
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(u);
      }
    }
    return std::nullopt;
  }

  // Checks the range in 64 bits before narrowing, so 2147483648 is refused instead of wrapping to
  // a negative number.
  static std::optional<int> Int32(const Json& value) {
    const auto v = Integer(value);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(*v);
  }

  // On a missing or unusable value the field is left untouched, which keeps the default it came in
  // with. The other scalar readers follow the same rule unless noted.
  void ReadInt(const char* name, int& field) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    if (const auto v = Int32(*value)) {
      field = *v;
    } else {
      Repair(name, "not a 32-bit integer, default used");
    }
  }

  // An integer in first..last; anything else keeps the default.
  void ReadIntIn(const char* name, int& field, int first, int last) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    const auto v = Int32(*value);
    if (v && *v >= first && *v <= last) {
      field = *v;
    } else {
      Repair(name, "out of range, default used");
    }
  }

  void ReadTicks(const char* name, std::int64_t& field) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    const auto v = Integer(*value);
    if (v && *v >= 0 && *v <= DateTime::MaxTicks) {
      field = *v;
    } else {
      // Unlike the other readers, a bad value here gives 0 and not the field's default; a missing
      // member still keeps the default.
      field = 0;
      Repair(name, "not a tick count in range, 0 used");
    }
  }

  void ReadBool(const char* name, bool& field) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    if (value->is_boolean()) {
      field = value->get<bool>();
    } else {
      Repair(name, "not true or false, default used");
    }
  }

  void ReadString(const char* name, std::string& field) {
    const Json* value = Find(name);
    if (value == nullptr) return;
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
    if (!value->is_number()) {
      Repair(name, "not a number, default used");
      return;
    }
    const double v = value->get<double>();
    if (!std::isfinite(v)) {
      Repair(name, "not finite, default used");
      return;
    }
    // Clamped as a double, before narrowing to float. A volume of 1.7 with the range 0 to 1
    // becomes 1 and is noted as a repair.
    const double clamped = std::clamp(v, static_cast<double>(first), static_cast<double>(last));
    if (clamped != v) Repair(name, "out of range, clamped");
    field = static_cast<float>(clamped);
    if (!std::isfinite(field)) field = 0.0f;  // a double beyond float's range
  }

  void ReadIntList(const char* name, std::vector<int>& field) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    if (!value->is_array()) {
      Repair(name, "not an array, default used");
      return;
    }
    // The defaults are dropped only once the value is known to be an array; an empty array gives
    // an empty list.
    field.clear();
    field.reserve(value->size());
    bool dropped = false;
    for (const Json& element : *value) {
      if (const auto v = Int32(element)) {
        field.push_back(*v);
      } else {
        // Later elements move up: [1, "x", 3] becomes 1, 3. One repair line covers all the dropped
        // elements.
        dropped = true;
      }
    }
    if (dropped) Repair(name, "elements that are not 32-bit integers dropped");
  }

  // Exactly 50 elements: a shorter array is padded with the defaults, a longer one cut, and an
  // element of the wrong type takes its default.
  template <class T, class Convert>
  void ReadFixedArray(const char* name, std::array<T, kLength>& field, Convert convert) {
    const Json* value = Find(name);
    if (value == nullptr) return;
    if (!value->is_array()) {
      Repair(name, "not an array, default used");
      return;
    }
    const std::array<T, kLength> defaults = field;
    const std::size_t count = value->size();
    bool badElement = false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kLength); ++i) {
      // With 48 stored elements, indexes 48 and 49 take their defaults. Positions never shift,
      // because the index identifies the shop item or mission.
      if (i >= count) {
        field[i] = defaults[i];
        continue;
      }
      // convert returns an empty optional for an element it cannot use.
      if (const auto v = convert((*value)[i])) {
        field[i] = *v;
      } else {
        field[i] = defaults[i];
        badElement = true;
      }
    }
    if (count < static_cast<std::size_t>(kLength)) {
      Repair(name, std::to_string(count) + " elements, padded to 50");
    } else if (count > static_cast<std::size_t>(kLength)) {
      Repair(name, std::to_string(count) + " elements, cut to 50");
    }
    // Separate from the length test, so one array can add two repair lines.
    if (badElement) Repair(name, "elements of the wrong type take their default");
  }

 private:
  const Json& _object;
  ParsedSave& _out;
};

// Expects r to hold its defaults, since the readers fall back to whatever is in the fields.
// Members are independent, so one bad value does not cost the player the rest. Members not named
// here are ignored, and the order of the calls is the order of the repair lines.
void ReadRecord(MemberReader& in, SaveGameData& r) {
  in.ReadString("Version", r.Version);
  in.ReadInt("Score", r.Score);
  in.ReadInt("HighScore", r.HighScore);
  in.ReadInt("GamePlayCounter", r.GamePlayCounter);
  in.ReadIntList("GameOverScoreList", r.GameOverScoreList);
  // The full float range: any finite value that fits a float passes unchanged.
  constexpr float kHuge = std::numeric_limits<float>::max();
  in.ReadFloat("AlphaModifier", r.AlphaModifier, -kHuge, kHuge);
  in.ReadBool("BackgroundMusicEnabled", r.BackgroundMusicEnabled);
  in.ReadBool("SoundEffectsEnabled", r.SoundEffectsEnabled);
  in.ReadFloat("BackgroundMusicVolume", r.BackgroundMusicVolume, 0.0f, 1.0f);
  in.ReadFloat("SoundEffectsVolume", r.SoundEffectsVolume, 0.0f, 1.0f);
  in.ReadBool("VibrateEnabled", r.VibrateEnabled);
  in.ReadBool("TutorialEnabled", r.TutorialEnabled);
  in.ReadIntList("CrossPromotionUsedPidList", r.CrossPromotionUsedPidList);
  // Read through an int so that the range is tested before the cast and the enumeration never
  // holds an unlisted value. The current mission below is handled the same way.
  int ageRange = static_cast<int>(r.AgeRangeType);
  in.ReadIntIn("AgeRangeType", ageRange, static_cast<int>(AgeRangeType::None),
               static_cast<int>(AgeRangeType::EighteenAndOlder));
  r.AgeRangeType = static_cast<AgeRangeType>(ageRange);
  in.ReadBool("UIRateGameEnabled", r.UIRateGameEnabled);
  in.ReadTicks("UIRateGameNextShowTime", r.UIRateGameNextShowTime);
  in.ReadInt("Coin", r.Coin);
  // Limited to valid shop item indexes, 0 up to one below the item count.
  in.ReadIntIn("CurrentEquippedShopItem", r.CurrentEquippedShopItem, 0, kShopItemCount - 1);
  in.ReadFixedArray("OwnShopItemArray", r.OwnShopItemArray,
                    [](const Json& v) -> std::optional<bool> {
                      if (v.is_boolean()) return v.get<bool>();
                      return std::nullopt;
                    });
  int mission = ToIndex(r.CurrentMissionType);
  // A valid enumeration value may still lack a catalogue entry; the mission controller deals with
  // that at its start.
  in.ReadIntIn("CurrentMissionType", mission, 0, kMissionCount - 1);
  r.CurrentMissionType = static_cast<MissionType>(mission);
  in.ReadFixedArray("MissionCounterArray", r.MissionCounterArray, &MemberReader::Int32);
  in.ReadFixedArray("MissionClaimedCounterArray", r.MissionClaimedCounterArray,
                    &MemberReader::Int32);
  in.ReadInt("AdsDelayCounter", r.AdsDelayCounter);
  in.ReadBool("AdsTemporarilyDisabled", r.AdsTemporarilyDisabled);
  in.ReadString("AdsTemporarilyDisabledTimeLeft", r.AdsTemporarilyDisabledTimeLeft);
  // A string of the wrong form passes ReadString, so the content is tested here. The default
  // replaces it, which leaves the field with the form later readers of the record expect.
  if (!DateTime::ParseTimestampText(r.AdsTemporarilyDisabledTimeLeft)) {
    in.Repair("AdsTemporarilyDisabledTimeLeft",
              "not a \"MM/dd/yyyy hh:mm:ss tt\" time, default used");
    r.AdsTemporarilyDisabledTimeLeft = SaveGameData::kDefaultAdsTemporarilyDisabledTimeLeft;
  }
}

}  // namespace

// Writes the digest already held in the record; it does not compute one.
std::string SaveGameCodec::ToText(const SaveGameData& record) {
  std::string text;
  WriteCoveredText(record, text);
  FinishText(record.HashOfContents, text);
  return text;
}

// Replaces whatever out held. The order of the keys is part of the text the digest covers, so
// moving, adding or renaming a key changes that text for the same record. A new member also needs
// its line in ReadRecord.
void SaveGameCodec::WriteCoveredText(const SaveGameData& r, std::string& out) {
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
  // Opened here and closed in FinishText, so the digest's member must stay the last one in the
  // object.
  w.OpenKey(kDigestKey);
}

// Must follow WriteCoveredText on the same string: it appends to the unfinished key and closes the
// object that was begun there.
void SaveGameCodec::FinishText(std::string_view digest, std::string& out) {
  SaveTextWriter w(out);
  w.CloseKey();
  w.String(digest);
  w.EndObject();
}

// An error means that no record could be read at all. Success may still come with repairs, which
// the caller finds in the result.
Result<ParsedSave> SaveGameCodec::ParseText(std::string_view text) {
  Json parsed;
  try {
    auto result = JsonFromText(text);
    if (!result) return Error{"not valid JSON: " + result.Message()};
    parsed = std::move(result).Value();
  } catch (const std::exception& e) {
    // The parser reports some faults (a number too large for a float) as other exceptions.
    return Error{std::string("not valid JSON: ") + e.what()};
  }
  // Valid JSON such as a bare number or an array has no members to read, so it is an error and not
  // a record full of defaults.
  if (!parsed.is_object()) return Error{"not a JSON object"};

  ParsedSave out;
  MemberReader in(parsed, out);
  ReadRecord(in, out.record);
  // Read apart from the other members because its presence is reported as well. An empty string
  // counts as present; a missing digest is only a repair, and what follows from it is left to the
  // caller.
  const auto digest = parsed.find(std::string(kDigestKey));
  if (digest != parsed.end() && digest->is_string()) {
    out.record.HashOfContents = digest->get<std::string>();
    out.hasHashOfContents = true;
  } else {
    out.repairs.emplace_back("HashOfContents: missing or not a string");
  }
  return out;
}

// Cuts the text as given instead of writing the record again, since repairs or number formatting
// could change it. The last occurrence of the key counts, because an earlier string value may
// contain the same word.
std::string SaveGameCodec::CoveredText(std::string_view text) {
  return StringExtension::RemoveEverythingAfterLast(text, kDigestKey);
}

}  // namespace hs
