#include "app/settings_loader.hpp"

#include <string>

#include "util/text_file.hpp"
#include "host/services/log_stream.hpp"

namespace hs {

Result<Settings> LoadSettings(const LaunchOptions& options, const AssetPaths& assets) {
  Settings settings;
  const std::string shipped = assets.Data() + "/settings.json";
  Result<std::string> defaults = ReadTextFile(shipped);
  if (!defaults) {
    LogStream::LogWarning("No shipped settings (" + defaults.Message() + "); using built-in defaults");
  } else if (Status s = settings.MergeJsonText(defaults.Value(), shipped); !s) {
    LogStream::LogError("Shipped settings are broken: " + s.Message());
  }
  if (!options.settingsFile.empty()) {
    Result<std::string> user = ReadTextFile(options.settingsFile);
    if (!user) return user.GetError();
    if (Status s = settings.MergeJsonText(user.Value(), options.settingsFile); !s) {
      return Error{s.Message()};
    }
  }
  for (const std::string& assignment : options.assignments) {
    if (Status s = settings.MergeAssignment(assignment); !s) return Error{s.Message()};
  }
  return settings;
}

}  // namespace hs
