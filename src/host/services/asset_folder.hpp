#pragma once
// Reads the shipped asset files of one folder (sprites, sounds): every regular file with one of
// the given extensions, sorted by name, not recursive. A file that is missing, unreadable or
// larger than `maxBytes` gives an error line and is skipped; a folder that cannot be listed gives
// one error line and no files.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace hs {

struct AssetFile {
  std::string name;       // file name with extension (labels errors)
  std::string stem;       // file name without extension
  std::string extension;  // with its dot, e.g. ".sfx"
  std::string text;
};

struct AssetFolderRead {
  std::vector<AssetFile> files;
  std::vector<std::string> errors;
  bool listed = false;  // false when the folder itself could not be read
};

// `kind` names the folder in the error line ("sprite" gives "cannot read the sprite folder").
AssetFolderRead ReadAssetFolder(const std::string& folder,
                                std::initializer_list<std::string_view> extensions,
                                std::uintmax_t maxBytes, std::string_view kind);

}  // namespace hs
