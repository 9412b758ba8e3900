/*
 * Builds the settings of a run by laying sources over each other: shipped file, player's file,
 * then the --set assignments. Each source goes through CheckedLayer on a scratch Settings first
 * and is merged into the result after it passes, so a refused source leaves nothing behind in it.
 */
#include "app/settings_loader.hpp"

#include <string>

#include "app/settings_schema.hpp"
#include "host/services/log_stream.hpp"
#include "util/text_file.hpp"

namespace hs {

namespace {

// 1 << 20 is 1048576 bytes, the limit passed for both settings files.
constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// Checks a layer on its own before it is laid over the others, so an error names the source
// that holds the bad key.
Status CheckedLayer(std::string_view source, const auto& fill) {
  // `fill` runs against an empty Settings, so what Check finds can come from this source alone.
  Settings layer;
  if (Status s = fill(layer); !s) return s;
  if (Status s = layer.Check(GameSettingsSchema()); !s) {
    return Error{std::string(source) + ": " + s.Message()};
  }
  return {};
}

// The key of "key=value" (cut short), for messages: the value may be a secret.
std::string KeyOf(std::string_view assignment) {
  // "player.speed=4" gives "player.speed". With no '=' find returns npos and the whole text counts
  // as the key.
  return EscapedExcerpt(assignment.substr(0, assignment.find('=')), 100);
}

}  // namespace

Result<Settings> LoadSettings(const LaunchOptions& options, const AssetPaths& assets) {
  Settings settings;
  const std::string shipped = assets.Data() + "/settings.json";
  Result<std::string> defaults = ReadTextFile(shipped, kMaxSettingsFileBytes);
  // The inner lambda holds references to the text and its source name, so both must be named
  // objects that outlive it, not temporaries.
  const auto fromText = [](const std::string& text, const std::string& source) {
    return [&text, &source](Settings& layer) { return layer.MergeJsonText(text, source); };
  };
  // Neither failure here ends the load: the settings stay empty and the player's layers are still
  // applied.
  if (!defaults) {
    LogStream::LogWarning("No shipped settings (" + defaults.Message() +
                          "); using built-in defaults");
  } else if (Status s = CheckedLayer(shipped, fromText(defaults.Value(), shipped)); !s) {
    LogStream::LogError("Shipped settings are broken, using built-in defaults: " + s.Message());
  } else {
    (void)settings.MergeJsonText(defaults.Value(), shipped);
  }
  if (!options.settingsFile.empty()) {
    Result<std::string> user = ReadTextFile(options.settingsFile, kMaxSettingsFileBytes);
    if (!user) return user.GetError();
    const std::string& file = options.settingsFile;
    if (Status s = CheckedLayer(file, fromText(user.Value(), file)); !s) return Error{s.Message()};
    (void)settings.MergeJsonText(user.Value(), file);
  }
  // Assignments are checked and merged one by one in the order typed, and the first bad one ends
  // the load.
  for (const std::string& assignment : options.assignments) {
    const auto assign = [&assignment](Settings& layer) {
      return layer.MergeAssignment(assignment);
    };
    if (Status s = CheckedLayer("--set " + KeyOf(assignment), assign); !s)
      return Error{s.Message()};
    (void)settings.MergeAssignment(assignment);
  }
  return settings;
}

}  // namespace hs
