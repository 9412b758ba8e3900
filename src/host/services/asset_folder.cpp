/*
 * Lists one folder, then reads the wanted files in sorted order. A listing error ends the call
 * with no files, while a file that fails to read costs only its own error line.
 */
#include "host/services/asset_folder.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "util/text_file.hpp"

namespace hs {

AssetFolderRead ReadAssetFolder(const std::string& folder,
                                std::initializer_list<std::string_view> extensions,
                                std::uintmax_t maxBytes, std::string_view kind) {
  namespace fs = std::filesystem;
  AssetFolderRead result;
  std::error_code ec;
  std::vector<fs::path> paths;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    // An exact match, so `.TXT` is not taken for `.txt`.
    const bool wanted = std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
    if (wanted && it->is_regular_file(ec)) paths.push_back(it->path());
  }
  if (ec) {
    result.errors.push_back(folder + ": cannot read the " + std::string(kind) + " folder (" +
                            ec.message() + ")");
    return result;
  }
  result.listed = true;
  // Directory iteration order is unspecified, so sorting keeps the load order the same from run to
  // run.
  std::sort(paths.begin(), paths.end());
  for (const fs::path& path : paths) {
    const std::string name = path.filename().string();
    Result<std::string> text = ReadTextFile(path.string(), static_cast<std::size_t>(maxBytes));
    if (!text) {
      result.errors.push_back(name + ": " + text.Message());
      continue;
    }
    result.files.push_back(
        {name, path.stem().string(), path.extension().string(), std::move(text).Value()});
  }
  return result;
}

}  // namespace hs
