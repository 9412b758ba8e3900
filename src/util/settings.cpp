/*
 * Keeps layered settings in one JSON tree and reads typed values out of it by dotted key. Both
 * merge methods parse their input into a separate layer, strip white space from identifier and
 * address members, and only then lay it over the tree, so later calls win. Getters look the key up
 * on each call: an absent key quietly gives the fallback or an empty list, while an unsuitable
 * value is also noted in the shared problem list.
 */
#include "util/settings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "util/color_extension.hpp"
#include "util/json.hpp"
#include "util/string_extension.hpp"

namespace hs {

// Defined here so that the header needs no JSON type. The root starts as an object and stays one,
// since both merge methods lay only objects over it.
struct Settings::Tree {
  Json root = Json::object();
};

namespace {

std::vector<std::string> SplitKey(std::string_view key) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The <= lets a trailing dot produce an empty last part: "a." gives "a" and "". MergeAssignment
  // relies on this to reject such keys.
  while (start <= key.size()) {
    const std::size_t dot = key.find('.', start);
    const std::size_t end = dot == std::string_view::npos ? key.size() : dot;
    parts.emplace_back(key.substr(start, end - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

bool EndsWith(std::string_view s, std::string_view tail) {
  // The size test comes first because the unsigned subtraction would wrap for a text shorter than
  // the tail.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool HoldsIdentifierOrAddress(std::string_view member) {
  // Case matters: "userId" matches, "userid" does not.
  for (std::string_view tail : {"Id", "Ids", "Url", "Urls", "Host", "Address"}) {
    if (EndsWith(member, tail)) return true;
  }
  return false;
}

// Strips white space from identifier and address values, recursively through arrays.
void CleanIdentifiers(Json& node, std::string_view member) {
  if (node.is_object()) {
    // Inside an object, each member is judged by its own name; the name of the enclosing object is
    // not passed down.
    for (auto it = node.begin(); it != node.end(); ++it) CleanIdentifiers(it.value(), it.key());
  } else if (HoldsIdentifierOrAddress(member)) {
    if (node.is_string()) {
      node = StringExtension::RemoveWhiteSpaces(node.get<std::string>());
    } else if (node.is_array()) {
      for (Json& e : node) {
        if (e.is_string()) e = StringExtension::RemoveWhiteSpaces(e.get<std::string>());
      }
    }
  }
}

void MergeInto(Json& target, const Json& layer) {
  for (auto it = layer.begin(); it != layer.end(); ++it) {
    // Only two objects are merged member by member. {"a":{"x":1,"y":2}} under {"a":{"y":5}}
    // becomes {"a":{"x":1,"y":5}}, but an array, a plain value or null replaces the old value
    // whole.
    if (it.value().is_object() && target.contains(it.key()) && target[it.key()].is_object()) {
      MergeInto(target[it.key()], it.value());
    } else {
      target[it.key()] = it.value();
    }
  }
}

// Returns a pointer into the tree, good only until the next merge. It is null when a part is
// missing or the path tries to pass through something other than an object, so list elements can't
// be addressed by index. A stored JSON null still counts as found.
const Json* Find(const Json& root, std::string_view key) {
  const Json* node = &root;
  for (const std::string& part : SplitKey(key)) {
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node;
}

bool FiniteNumber(const Json& j) {
  return j.is_number() && std::isfinite(j.get<double>());
}

// Accepts an array of minCount to 3 numbers, or an object whose first minCount names are present.
// Components left out keep what the caller put in out. After a false return, out may be partly
// written and must be discarded.
bool ReadVector(const Json& j, float out[3], std::size_t minCount) {
  if (j.is_array()) {
    if (j.size() < minCount || j.size() > 3) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!FiniteNumber(j[i])) return false;
      out[i] = j[i].get<float>();
    }
    return true;
  }
  if (j.is_object()) {
    const char* names[3] = {"x", "y", "z"};
    for (std::size_t i = 0; i < 3; ++i) {
      auto it = j.find(names[i]);
      if (it == j.end()) {
        if (i < minCount) return false;
        continue;
      }
      if (!FiniteNumber(*it)) return false;
      out[i] = it->get<float>();
    }
    return true;
  }
  return false;
}

}  // namespace

// The special members live in this file because destroying or copying the tree needs the complete
// Tree type. A moved-from object holds no tree, so it may only be destroyed or assigned to.
Settings::Settings() : _tree(std::make_unique<Tree>()) {}
Settings::~Settings() = default;
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;
Settings::Settings(const Settings& other)
    : _tree(std::make_unique<Tree>(*other._tree)), _problems(other._problems) {}
Settings& Settings::operator=(const Settings& other) {
  if (this != &other) {
    // The copy is deep, and it is built before the old tree is released, so a failed allocation
    // leaves the old tree in place.
    _tree = std::make_unique<Tree>(*other._tree);
    _problems = other._problems;
  }
  return *this;
}

Status Settings::MergeJsonText(std::string_view text, std::string_view source) {
  Result<Json> parsed = JsonFromText(text);
  if (!parsed) return Error{std::string(source) + ": " + parsed.Message()};
  Json layer = std::move(parsed).Value();
  // All checks come before the first change to the tree, which is how a failed merge leaves the
  // settings as they were.
  if (!layer.is_object()) return Error{std::string(source) + ": the settings must be a JSON object"};
  CleanIdentifiers(layer, "");
  MergeInto(_tree->root, layer);
  return {};
}

Status Settings::MergeAssignment(std::string_view assignment) {
  // The first '=' splits, so the value may contain more of them: "a.b=1=2" sets a.b to the text
  // "1=2".
  const std::size_t eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    return Error{"--set expects key=value, got \"" + std::string(assignment) + "\""};
  }
  const std::string_view key = assignment.substr(0, eq);
  const std::string_view valueText = assignment.substr(eq + 1);
  const std::vector<std::string> parts = SplitKey(key);
  if (std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); })) {
    return Error{"--set: \"" + std::string(key) + "\" is not a valid key"};
  }
  Result<Json> parsed = JsonFromText(valueText);
  // Text that fails to parse is no error here but becomes a string. A value such as 123 becomes a
  // number, so it needs JSON quotes if GetString is to read it.
  Json value = parsed ? std::move(parsed).Value() : Json(std::string(valueText));
  Json layer = Json::object();
  Json* node = &layer;
  // Indexing a JSON null turns it into an object, so the path grows as it is walked: a.b.c=1
  // builds {"a":{"b":{"c":1}}}. Merging that layer leaves the neighbours of c alone.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) node = &(*node)[parts[i]];
  (*node)[parts.back()] = std::move(value);
  CleanIdentifiers(layer, "");
  MergeInto(_tree->root, layer);
  return {};
}

// True for a value of any type, so a getter may still fall back on a key that Has accepts.
bool Settings::Has(std::string_view key) const { return Find(_tree->root, key) != nullptr; }

void Settings::Report(std::string_view key, std::string_view expected) const {
  std::string line = "setting \"" + std::string(key) + "\" is not " + std::string(expected) +
                     "; using the default";
  // Whole lines are compared, so a getter called every frame adds its line once, while one key
  // read as two types can give two lines. The list is mutable because the const getters write to
  // it.
  if (std::find(_problems.begin(), _problems.end(), line) == _problems.end()) {
    _problems.push_back(std::move(line));
  }
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  const Json* j = Find(_tree->root, key);
  if (!j) return fallback;
  if (!FiniteNumber(*j)) {
    Report(key, "a finite number");
    return fallback;
  }
  return j->get<float>();
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const Json* j = Find(_tree->root, key);
  if (!j) return fallback;
  // The type test must come first, as the range tests read the value as an integer. 3.0 is stored
  // as a floating-point number and is refused, as is 3000000000, which is beyond 32 bits.
  if (!j->is_number_integer() || j->get<std::int64_t>() < INT32_MIN ||
      j->get<std::int64_t>() > INT32_MAX) {
    Report(key, "a whole number");
    return fallback;
  }
  return static_cast<int>(j->get<std::int64_t>());
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  const Json* j = Find(_tree->root, key);
  if (!j) return fallback;
  if (!j->is_boolean()) {
    Report(key, "true or false");
    return fallback;
  }
  return j->get<bool>();
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const Json* j = Find(_tree->root, key);
  if (!j) return std::string(fallback);
  if (!j->is_string()) {
    Report(key, "a text");
    return std::string(fallback);
  }
  return j->get<std::string>();
}

Vector2 Settings::GetVector2(std::string_view key, Vector2 fallback) const {
  const Json* j = Find(_tree->root, key);
  if (!j) return fallback;
  float v[3] = {0, 0, 0};
  // ReadVector also takes three-element arrays, so the exact length is checked here. An object
  // with a z member passes, and its z is ignored.
  if (!ReadVector(*j, v, 2) || (j->is_array() && j->size() != 2)) {
    Report(key, "a pair [x, y]");
    return fallback;
  }
  return {v[0], v[1]};
}

Vector3 Settings::GetVector3(std::string_view key, Vector3 fallback) const {
  const Json* j = Find(_tree->root, key);
  if (!j) return fallback;
  float v[3] = {0, 0, 0};
  // With [1, 2] the result is (1, 2, 0): a missing z comes from the zeroed array, not from the
  // fallback.
  if (!ReadVector(*j, v, 2)) {
    Report(key, "a vector [x, y, z]");
    return fallback;
  }
  return {v[0], v[1], v[2]};
}

std::vector<Vector2> Settings::GetVector2List(std::string_view key) const {
  std::vector<Vector2> out;
  const Json* j = Find(_tree->root, key);
  if (!j) return out;
  if (!j->is_array()) {
    Report(key, "a list of [x, y] pairs");
    return out;
  }
  for (const Json& e : *j) {
    float v[3] = {0, 0, 0};
    if (ReadVector(e, v, 2) && !(e.is_array() && e.size() != 2)) {
      out.push_back({v[0], v[1]});
    } else {
      // A bad entry doesn't spoil the rest, but later entries move up, so positions in the result
      // can differ from those in the file. Several bad entries leave a single line.
      Report(key, "a list of [x, y] pairs (an entry was skipped)");
    }
  }
  return out;
}

std::vector<float> Settings::GetFloatList(std::string_view key) const {
  std::vector<float> out;
  const Json* j = Find(_tree->root, key);
  if (!j) return out;
  if (!j->is_array()) {
    Report(key, "a list of numbers");
    return out;
  }
  for (const Json& e : *j) {
    // [1, "a", 3] gives {1, 3} and one reported problem.
    if (FiniteNumber(e)) {
      out.push_back(e.get<float>());
    } else {
      Report(key, "a list of numbers (an entry was skipped)");
    }
  }
  return out;
}

std::vector<std::string> Settings::GetStringList(std::string_view key) const {
  std::vector<std::string> out;
  const Json* j = Find(_tree->root, key);
  if (!j) return out;
  if (!j->is_array()) {
    Report(key, "a list of texts");
    return out;
  }
  for (const Json& e : *j) {
    if (e.is_string()) {
      out.push_back(e.get<std::string>());
    } else {
      Report(key, "a list of texts (an entry was skipped)");
    }
  }
  return out;
}

Color Settings::GetColor(std::string_view key, Color fallback) const {
  const Json* j = Find(_tree->root, key);
  if (!j) return fallback;
  if (j->is_string()) {
    std::string text = j->get<std::string>();
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    // HexToColor is reached only with 6 or 8 hex digits; the '#' is optional, and a short form
    // such as "#FFF" is reported. The lambda takes unsigned char because isxdigit is undefined for
    // negative values.
    const bool hex = (text.size() == 6 || text.size() == 8) &&
                     std::all_of(text.begin(), text.end(),
                                 [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (hex) return ColorExtension::HexToColor(text);
  } else if (j->is_array() && (j->size() == 3 || j->size() == 4) &&
             std::all_of(j->begin(), j->end(), FiniteNumber)) {
    // Alpha is 1 unless a fourth number is given. Components are taken as they stand, without
    // clamping.
    Color c{(*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>(), 1.0f};
    if (j->size() == 4) c.a = (*j)[3].get<float>();
    return c;
  }
  Report(key, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
  return fallback;
}

// Shows the merged tree after white space was stripped; fallbacks passed to getters don't appear
// in it.
std::string Settings::ToText() const { return JsonToPrettyText(_tree->root); }

}  // namespace hs
