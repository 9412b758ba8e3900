#include "util/text_file.hpp"

#include <fstream>
#include <sstream>

namespace hs {

Result<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Error{"cannot read " + path};
  const std::streamoff size = in.tellg();
  if (size < 0) return Error{"cannot read " + path};
  if (static_cast<std::size_t>(size) > maxBytes) {
    return Error{path + " is larger than " + std::to_string(maxBytes >> 20) + " MB"};
  }
  in.seekg(0);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Error{"cannot read " + path};
  return text.str();
}

}  // namespace hs
