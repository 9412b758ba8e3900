#pragma once
// Tunable values of the game: the shipped defaults (assets/data/settings.json), laid over by a
// player's or tester's file (--settings) and by single assignments (--set key=value).
//
// Keys are dotted paths into nested JSON objects ("world.gameStartAnimationTime"). A later layer
// replaces values member by member, so a user file only needs the keys it changes. Readers pass
// the value to use when a key is absent or has the wrong type; a wrong type is reported once per
// key through Problems(), never thrown. Keys whose last segment ends in "Id", "Ids", "Url",
// "Host" or "Address" hold identifiers or addresses: all white space is stripped from them when
// they are set.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/color.hpp"
#include "util/result.hpp"
#include "util/vector.hpp"

namespace hs {

// One key a settings layer may hold, with the kind and range its value must have.
struct SettingSpec {
  enum class Kind : std::uint8_t { Number, Integer, Bool, Text, Colour, Pair, PairList, TextList };

  std::string_view key;  // "player.speed"
  Kind kind = Kind::Number;
  double min = 0;  // Number, Integer, Pair, PairList: every number in min..max
  double max = 0;  // Text, TextList: at most this many characters per text
  std::string_view meaning;
  int minCount = 0;  // PairList, TextList: entries in minCount..maxCount
  int maxCount = 0;

  // "a whole number from 0 to 1000", "a pair [x, y] of numbers from 0 to 100", ...
  std::string RangeText() const;
};

class Settings {
 public:
  Settings();
  ~Settings();
  Settings(Settings&&) noexcept;
  Settings& operator=(Settings&&) noexcept;
  Settings(const Settings&);
  Settings& operator=(const Settings&);

  // Lays a JSON object over the current values. `source` names the text in error messages.
  // On error nothing changes.
  Status MergeJsonText(std::string_view text, std::string_view source);
  // "key=value": the value is JSON when it parses as JSON (numbers, true/false, arrays, quoted
  // strings), otherwise a plain string.
  Status MergeAssignment(std::string_view assignment);

  bool Has(std::string_view key) const;
  float GetFloat(std::string_view key, float fallback) const;
  int GetInt(std::string_view key, int fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;
  // [x, y] or {"x":..,"y":..}.
  Vector2 GetVector2(std::string_view key, Vector2 fallback) const;
  // [x, y, z] (z optional) or {"x":..,"y":..,"z":..}.
  Vector3 GetVector3(std::string_view key, Vector3 fallback) const;
  // A list of [x, y] pairs; entries that are not pairs are skipped and reported.
  std::vector<Vector2> GetVector2List(std::string_view key) const;
  std::vector<float> GetFloatList(std::string_view key) const;
  std::vector<std::string> GetStringList(std::string_view key) const;
  // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
  Color GetColor(std::string_view key, Color fallback) const;

  // Ok when every key is in `schema` with a value of its kind and range; otherwise one line
  // naming the first key that is not: "unknown setting \"world.playerSpeed\" (did you mean
  // player.speed?) ..." or "setting pools.Zombie must be a whole number from 0 to 1000, got ...".
  Status Check(std::span<const SettingSpec> schema) const;

  // The whole tree as pretty JSON (for --print-settings and diagnostics).
  std::string ToText() const;
  // Type mismatches found by the getters so far, one line each, oldest first.
  const std::vector<std::string>& Problems() const { return _problems; }

 private:
  struct Tree;
  void Report(std::string_view key, std::string_view expected) const;

  std::unique_ptr<Tree> _tree;
  mutable std::vector<std::string> _problems;
};

}  // namespace hs
