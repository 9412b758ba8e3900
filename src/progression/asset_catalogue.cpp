/*
 * Turns three JSON texts into typed tables and refuses a text that breaks the rules. Each parser
 * gets the root object, then reads it through small helpers that return an empty result and add a
 * line to a shared Problems collector when a value is wrong. Reading goes on after such a failure
 * with a placeholder, so one run can report many faults, and the collector decides at the end
 * whether the table may be returned. Completeness checks come last because they look into the
 * filled table. LoadFolder runs the parsers on the files and joins their messages.
 */
#include "progression/asset_catalogue.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>
#include <sstream>

#include "util/color_extension.hpp"
#include "util/json.hpp"
#include "util/text_file.hpp"

namespace hs {

namespace {

// This is 4194304 bytes; ReadDesignerFile hands the limit to ReadTextFile for each file.
constexpr std::size_t kMaxDesignerFileBytes = 4 * 1024 * 1024;

// Collects "file: where: what" lines; a catalogue is usable only when none was collected.
class Problems {
 public:
  explicit Problems(std::string_view file) : _file(file) {}

  // Leaves out the middle part when `where` is empty, which is how faults of the whole file are
  // added. File "shop.json", where "ShopItem3" and what "must be an object" give "shop.json:
  // ShopItem3: must be an object".
  void Add(std::string_view where, std::string_view what) {
    std::string line = _file;
    if (!where.empty()) {
      line += ": ";
      line += where;
    }
    line += ": ";
    line += what;
    _lines.push_back(std::move(line));
  }
  bool Any() const { return !_lines.empty(); }
  // Reached only after a line was added: either Any said so, or ParseObject failed, which adds one
  // itself. Otherwise the message would be empty.
  Error ToError() const {
    std::string message;
    for (const std::string& line : _lines) {
      if (!message.empty()) message += '\n';
      message += line;
    }
    return Error{message};
  }

 private:
  // A copy of the label, so the collector does not depend on how long the caller's view stays
  // valid.
  std::string _file;
  std::vector<std::string> _lines;
};

// Checks that `object` has only the allowed members; reports the others.
void CheckMembers(const Json& object, std::initializer_list<std::string_view> allowed,
                  std::string_view where, Problems& problems) {
  // Looks for surplus members only; an absent one is reported by Member when it is read. A new
  // member must therefore be added to the caller's allowed list as well as to the reading code, or
  // files that use it are rejected.
  for (const auto& [key, value] : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      problems.Add(where, "unknown member \"" + key + "\"");
    }
  }
}

// The result points into `object`, so it is valid only while that object lives; the parsers keep
// the root in a local for the whole parse. Null means the absence is already reported, and callers
// must not report it again.
const Json* Member(const Json& object, const char* name, std::string_view where,
                   Problems& problems) {
  const auto it = object.find(name);
  if (it == object.end()) {
    problems.Add(where, std::string("missing \"") + name + "\"");
    return nullptr;
  }
  return &*it;
}

// Takes JSON integers from `minimum` up to the largest int. A value written as 5.0 counts as
// floating point and is refused, as is the text "5".
std::optional<int> IntAtLeast(const Json& object, const char* name, int minimum,
                              std::string_view where, Problems& problems) {
  const Json* value = Member(object, name, where, problems);
  if (value == nullptr) return std::nullopt;
  if (value->is_number_integer()) {
    const auto v = value->get<std::int64_t>();
    // An integer above the int64 maximum is held unsigned and turns negative in the conversion:
    // 18446744073709551615 becomes -1. Testing v refuses it whatever the minimum is. A number
    // written with a minus sign is held signed and goes on to the range test.
    if (!value->is_number_unsigned() || v >= 0) {
      if (v >= minimum && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    }
  }
  problems.Add(where, std::string(name) + " must be an integer >= " + std::to_string(minimum));
  return std::nullopt;
}

// Absence is reported by Member and a wrong type or an empty text here, so one fault gives one
// line.
std::optional<std::string> Text(const Json& object, const char* name, std::string_view where,
                                Problems& problems, bool allowEmpty = false) {
  const Json* value = Member(object, name, where, problems);
  if (value == nullptr) return std::nullopt;
  if (value->is_string() && (allowEmpty || !value->get<std::string>().empty())) {
    return value->get<std::string>();
  }
  problems.Add(where, std::string(name) + " must be a non-empty text");
  return std::nullopt;
}

// Both ends are included. The comparison is done in double, where 0.01f lies slightly below 0.01,
// so a written 0.01 passes a lower bound of 0.01f. Nothing is reported here; the caller words the
// message.
std::optional<float> NumberIn(const Json& value, float first, float last) {
  if (!value.is_number()) return std::nullopt;
  const double v = value.get<double>();
  if (!std::isfinite(v) || v < first || v > last) return std::nullopt;
  return static_cast<float>(v);
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> HexColor(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  // The size is tested before text[0] is read, so an empty text stops here. "#8B4513" has 7
  // characters and passes, "8B4513" has 6 and fails.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // isxdigit is undefined for negative values other than EOF, and a plain char may be negative,
  // hence the cast.
  if (!std::all_of(text.begin() + 1, text.end(),
                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
    return std::nullopt;
  }
  return ColorExtension::HexToColor(text);
}

// A hexadecimal text as above, or the exact name of one of the named colours ("SaddleBrown").
std::optional<Color> HexOrNamedColor(const Json& value) {
  if (const auto hex = HexColor(value)) return hex;
  if (!value.is_string()) return std::nullopt;
  // get_ref borrows the string without a copy but throws for any other JSON type, so the is_string
  // test must stay ahead of it.
  const std::string& name = value.get_ref<const std::string&>();
  for (const NamedColor& named : ColorExtension::All()) {
    if (named.name == name) return named.color;
  }
  return std::nullopt;
}

// Parses the file text into a JSON object, or reports why not.
std::optional<Json> ParseObject(std::string_view text, Problems& problems) {
  // Failures returned by JsonFromText and exceptions thrown on the way both end as a line in
  // `problems`. Every empty return here has added one, which the parsers rely on when they call
  // ToError straight away.
  try {
    auto parsed = JsonFromText(text);
    if (!parsed) {
      problems.Add("", "not valid JSON: " + parsed.Message());
      return std::nullopt;
    }
    if (!parsed.Value().is_object()) {
      problems.Add("", "must hold one JSON object");
      return std::nullopt;
    }
    return std::move(parsed).Value();
  } catch (const std::exception& e) {
    problems.Add("", std::string("not valid JSON: ") + e.what());
    return std::nullopt;
  }
}

// The result is empty only when the member is absent or not an array. A bad or repeated element is
// reported and left out while the rest is still checked: ["Mission1", "Mission1"] gives one
// element and one problem. An empty array is accepted as an empty list.
std::optional<std::vector<MissionType>> MissionList(const Json& root, const char* name,
                                                    Problems& problems) {
  const Json* list = Member(root, name, "", problems);
  if (list == nullptr) return std::nullopt;
  if (!list->is_array()) {
    problems.Add(name, "must be a list of mission names");
    return std::nullopt;
  }
  std::vector<MissionType> out;
  for (const Json& element : *list) {
    // The type test comes first because get<std::string> throws on a number or an object; such
    // elements share the message for unknown names.
    const auto type =
        element.is_string() ? MissionTypeFromName(element.get<std::string>()) : std::nullopt;
    if (!type) {
      problems.Add(name, std::string("\"") + element.dump() +
                             "\" is not a mission name (Mission1..Mission50)");
    } else if (std::find(out.begin(), out.end(), *type) != out.end()) {
      problems.Add(name, MissionTypeName(*type) + " is listed twice");
    } else {
      out.push_back(*type);
    }
  }
  return out;
}

}  // namespace

Result<MissionAsset> AssetCatalogue::ParseMissions(std::string_view text,
                                                   std::string_view fileName) {
  Problems problems(fileName);
  const auto root = ParseObject(text, problems);
  if (!root) return problems.ToError();
  CheckMembers(*root,
               {"LastMissionType", "ScoreMissionTypeGroupList", "ResetMissionGroupOnGameplayList",
                "MissionDictionary"},
               "", problems);
  MissionAsset asset;

  // Must be read before the completeness loop and checkGroup, which both use it as their upper
  // bound. If it cannot be read, the default of MissionAsset serves as the bound, and the recorded
  // problem already keeps the asset from being returned.
  if (const auto last = Text(*root, "LastMissionType", "", problems)) {
    if (const auto type = MissionTypeFromName(*last)) {
      asset.LastMissionType = *type;
    } else {
      problems.Add("LastMissionType", "\"" + *last + "\" is not a mission name");
    }
  }
  if (const Json* dictionary = Member(*root, "MissionDictionary", "", problems)) {
    if (!dictionary->is_object()) {
      problems.Add("MissionDictionary", "must be an object of missions by name");
    } else {
      for (const auto& [key, entry] : dictionary->items()) {
        const auto type = MissionTypeFromName(key);
        if (!type) {
          problems.Add(key, "not a mission name (Mission1..Mission50)");
          continue;
        }
        if (!entry.is_object()) {
          problems.Add(key, "must be an object");
          // A skipped entry never enters the table. "Mission7": 5 therefore gives "must be an
          // object" and, unless Mission7 lies after LastMissionType, also "no entry for Mission7".
          continue;
        }
        CheckMembers(entry, {"MaxCounter", "Content", "RewardType", "RewardAmount"}, key, problems);
        MissionData data;
        // The value_or fallbacks here and in the other parsers only let the remaining members be
        // checked. Whenever one is taken the helper has recorded a problem, so no placeholder
        // reaches a returned asset.
        data.MaxCounter = IntAtLeast(entry, "MaxCounter", 1, key, problems).value_or(1);
        data.Content = Text(entry, "Content", key, problems).value_or("");
        if (const auto reward = Text(entry, "RewardType", key, problems)) {
          if (*reward == "Coin") {
            data.RewardType = MissionData::MissionRewardType::Coin;
          } else if (*reward == "Custom") {
            data.RewardType = MissionData::MissionRewardType::Custom;
          } else {
            problems.Add(key, "RewardType must be \"Coin\" or \"Custom\"");
          }
        }
        data.RewardAmount = IntAtLeast(entry, "RewardAmount", 0, key, problems).value_or(0);
        // Stored even when some of its members failed, so that the completeness loop does not also
        // call the entry missing.
        asset.MissionDictionary[*type] = std::move(data);
      }
    }
  }
  // The bound is included, so the last mission needs an entry too. Entries after it are kept
  // without a report.
  for (int i = 0; i <= ToIndex(asset.LastMissionType); ++i) {
    const auto type = static_cast<MissionType>(i);
    if (!asset.Has(type))
      problems.Add("MissionDictionary", "no entry for " + MissionTypeName(type));
  }
  // A list that could not be read leaves `into` untouched. With LastMissionType at Mission10, a
  // group naming Mission12 is reported here although the name itself is valid.
  const auto checkGroup = [&](const char* name, std::vector<MissionType>& into) {
    const auto list = MissionList(*root, name, problems);
    if (!list) return;
    for (MissionType type : *list) {
      if (ToIndex(type) > ToIndex(asset.LastMissionType)) {
        problems.Add(name, MissionTypeName(type) + " lies after LastMissionType");
      }
    }
    into = *list;
  };
  checkGroup("ScoreMissionTypeGroupList", asset.ScoreMissionTypeGroupList);
  checkGroup("ResetMissionGroupOnGameplayList", asset.ResetMissionGroupOnGameplayList);
  if (problems.Any()) return problems.ToError();
  return asset;
}

Result<ShopItemAsset> AssetCatalogue::ParseShopItems(std::string_view text,
                                                     std::string_view fileName) {
  Problems problems(fileName);
  const auto root = ParseObject(text, problems);
  if (!root) return problems.ToError();
  CheckMembers(*root, {"ShopItemDictionary"}, "", problems);
  ShopItemAsset asset;
  if (const Json* dictionary = Member(*root, "ShopItemDictionary", "", problems)) {
    if (!dictionary->is_object()) {
      problems.Add("ShopItemDictionary", "must be an object of shop items by name");
    } else {
      for (const auto& [key, entry] : dictionary->items()) {
        const auto type = ShopItemTypeFromName(key);
        if (!type) {
          problems.Add(key, "not a shop item name (ShopItem1..ShopItem50)");
          continue;
        }
        if (!entry.is_object()) {
          problems.Add(key, "must be an object");
          continue;
        }
        CheckMembers(entry, {"Title", "Sprite", "Price", "HairColor"}, key, problems);
        ShopItemData data;
        data.Title = Text(entry, "Title", key, problems).value_or("");
        data.Sprite = Text(entry, "Sprite", key, problems).value_or("");
        data.Price = IntAtLeast(entry, "Price", 0, key, problems).value_or(0);
        // Member reports an absent colour and the inner branch one that cannot be read, so the two
        // messages never appear together for one entry.
        if (const Json* color = Member(entry, "HairColor", key, problems)) {
          if (const auto parsed = HexOrNamedColor(*color)) {
            data.HairColor = *parsed;
          } else {
            problems.Add(key,
                         "HairColor must be \"#RRGGBB\", \"#RRGGBBAA\" or a colour name such as "
                         "\"SaddleBrown\"");
          }
        }
        asset.ShopItemDictionary[*type] = std::move(data);
      }
    }
  }
  // Unlike the missions, no member of the file shortens this range: each of the kShopItemCount
  // items needs an entry.
  for (int i = 0; i < kShopItemCount; ++i) {
    const auto type = static_cast<ShopItemType>(i);
    if (!asset.Has(type))
      problems.Add("ShopItemDictionary", "no entry for " + ShopItemTypeName(type));
  }
  if (problems.Any()) return problems.ToError();
  return asset;
}

Result<AudioAsset> AssetCatalogue::ParseAudio(std::string_view text, std::string_view fileName) {
  Problems problems(fileName);
  const auto root = ParseObject(text, problems);
  if (!root) return problems.ToError();
  CheckMembers(*root, {"BackgroundMusicDictionary", "SoundEffectDictionary"}, "", problems);
  AudioAsset asset;

  if (const Json* music = Member(*root, "BackgroundMusicDictionary", "", problems)) {
    if (!music->is_object()) {
      problems.Add("BackgroundMusicDictionary", "must be an object of tracks by name");
    } else {
      for (const auto& [key, entry] : music->items()) {
        const auto type = BackgroundMusicTypeFromName(key);
        if (!type) {
          problems.Add(key, "not a music name (BackgroundMusic1, BackgroundMusic2)");
          continue;
        }
        if (!entry.is_object()) {
          problems.Add(key, "must be an object");
          continue;
        }
        CheckMembers(entry, {"AudioClip"}, key, problems);
        // Sets the name only; the id keeps its kNoAudioClip default until AudioAsset::ResolveClips
        // runs.
        asset.BackgroundMusicDictionary[*type] = {
            .Name = Text(entry, "AudioClip", key, problems).value_or("")};
      }
    }
  }
  if (const Json* effects = Member(*root, "SoundEffectDictionary", "", problems)) {
    if (!effects->is_object()) {
      problems.Add("SoundEffectDictionary", "must be an object of effects by name");
    } else {
      for (const auto& [key, entry] : effects->items()) {
        const auto type = SoundEffectTypeFromName(key);
        if (!type) {
          problems.Add(key, "not a sound effect name");
          continue;
        }
        if (!entry.is_object()) {
          problems.Add(key, "must be an object");
          continue;
        }
        CheckMembers(entry, {"AudioClip", "Volume", "PitchRange"}, key, problems);
        SoundEffectData data;
        data.AudioClip.Name = Text(entry, "AudioClip", key, problems).value_or("");
        // Volume and PitchRange are optional, so they are looked up with find instead of Member,
        // which would report their absence. Left out, they keep the SoundEffectData defaults of 1
        // and [1, 1].
        if (const auto volume = entry.find("Volume"); volume != entry.end()) {
          if (const auto v = NumberIn(*volume, 0.0f, 1.0f)) {
            data.Volume = *v;
          } else {
            problems.Add(key, "Volume must be a number in 0..1");
          }
        }
        if (const auto range = entry.find("PitchRange"); range != entry.end()) {
          // The shape is tested before the elements are indexed, because operator[] on a const
          // array does not check its range. [0.9, 1.1] is taken and [1, 1] gives a fixed pitch,
          // while [1.1, 0.9] and [1] are reported.
          const bool pair = range->is_array() && range->size() == 2;
          const auto low = pair ? NumberIn((*range)[0], 0.01f, 4.0f) : std::nullopt;
          const auto high = pair ? NumberIn((*range)[1], 0.01f, 4.0f) : std::nullopt;
          if (low && high && *low <= *high) {
            data.PitchRange = {.Min = *low, .Max = *high};
          } else {
            problems.Add(key, "PitchRange must be [min, max], each 0.01..4, min <= max");
          }
        }
        asset.SoundEffectDictionary[*type] = std::move(data);
      }
    }
  }
  // Counting from 0 relies on the enumerators being numbered without gaps; the sound effects below
  // rely on the same.
  for (int i = 0; i < kBackgroundMusicCount; ++i) {
    const auto type = static_cast<BackgroundMusicType>(i);
    if (asset.FindMusic(type) == nullptr) {
      problems.Add("BackgroundMusicDictionary",
                   "no entry for " + std::string(BackgroundMusicTypeName(type)));
    }
  }
  for (int i = 0; i < kSoundEffectCount; ++i) {
    const auto type = static_cast<SoundEffectType>(i);
    if (asset.FindSoundEffect(type) == nullptr) {
      problems.Add("SoundEffectDictionary",
                   "no entry for " + std::string(SoundEffectTypeName(type)));
    }
  }
  if (problems.Any()) return problems.ToError();
  return asset;
}

namespace {

Result<std::string> ReadDesignerFile(const std::string& path) {
  return ReadTextFile(path, kMaxDesignerFileBytes);
}

}  // namespace

Result<AssetCatalogue> AssetCatalogue::LoadFolder(const std::string& dataFolder) {
  AssetCatalogue catalogue;
  std::string errors;
  const auto note = [&](const std::string& message) {
    if (!errors.empty()) errors += '\n';
    errors += message;
  };
  // `into` is assigned only after both reading and parsing succeeded. A failure is noted and the
  // following loads still run. The path is passed as the label, so messages show the folder as
  // well as the file name. The parameters are generic because each parser returns a different
  // Result type.
  const auto load = [&](std::string_view file, auto parse, auto& into) {
    const std::string path = dataFolder + "/" + std::string(file);
    const Result<std::string> text = ReadDesignerFile(path);
    if (!text) {
      note(text.Message());
      return;
    }
    auto parsed = parse(text.Value(), path);
    if (!parsed) {
      note(parsed.Message());
      return;
    }
    into = std::move(parsed).Value();
  };
  load(kMissionFile, &AssetCatalogue::ParseMissions, catalogue.Missions);
  load(kShopFile, &AssetCatalogue::ParseShopItems, catalogue.ShopItems);
  load(kAudioFile, &AssetCatalogue::ParseAudio, catalogue.Audio);
  // One bad file rejects the whole catalogue, even when the other two were parsed.
  if (!errors.empty()) return Error{errors};
  return catalogue;
}

}  // namespace hs
