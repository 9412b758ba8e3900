/*
 * Reads outside files and streams into strings under a byte cap, and builds the short texts that
 * messages use. Both public readers end in one capped loop; the path version first sorts out
 * missing files, folders and oversized regular files, then opens and closes the stream itself.
 * Failures come back as an Error holding a message and an errno-style code.
 */
#include "util/text_file.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace hs {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunkBytes = 64 * 1024;

std::string Reason(int code) {
  return std::system_category().message(code);
}

// Reads to the end or to one byte past the cap, whichever comes first.
Result<std::string> ReadCapped(std::FILE* stream, std::string_view name, std::size_t maxBytes,
                               bool regularFile) {
  std::string text;
  char chunk[kChunkBytes];
  for (;;) {
    // The text never exceeds the cap here, so the subtraction cannot wrap. With a cap of 100 and
    // 60 bytes held, at most 41 more are asked for.
    const std::size_t room = maxBytes - text.size() + 1;  // one past the cap tells "too long"
    const std::size_t n = std::fread(chunk, 1, room < sizeof chunk ? room : sizeof chunk, stream);
    text.append(chunk, n);
    if (text.size() > maxBytes) {
      const std::string cap = ByteCountText(maxBytes);
      if (regularFile) return Error{std::string(name) + " is larger than " + cap, EFBIG};
      return Error{std::string(name) + " gave more than " + cap +
                       " without ending (a device or an endless stream?)",
                   EFBIG};
    }
    // A short read alone does not end the loop, since a pipe may deliver its data in pieces.
    if (n == 0 || std::feof(stream) != 0) break;
  }
  // A read error discards whatever was gathered before it, so callers never get a partial text.
  if (std::ferror(stream) != 0) {
    const int code = errno;
    if (code == EISDIR) return Error{std::string(name) + " is a folder, not a file", EISDIR};
    return Error{"cannot read " + std::string(name) + ": " + Reason(code), code};
  }
  return text;
}

}  // namespace

std::string EscapedExcerpt(std::string_view text, std::size_t maxBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  // The cap counts input bytes; the result can be longer, because one byte may become four
  // characters.
  const bool cut = text.size() > maxBytes;
  std::string out;
  for (const char c : text.substr(0, maxBytes)) {
    // Plain char may be signed, and a negative value would index outside the hex table. Byte 0xC3
    // comes out as \xc3.
    const auto b = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b >= 0x7F) {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    } else {
      out += c;
    }
  }
  if (cut) out += "...";
  return out;
}

std::string ByteCountText(std::size_t bytes) {
  // Only exact multiples get the larger unit, so nothing is rounded: 65536 gives "64 KiB", 1536
  // gives "1536 bytes".
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

Result<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // Other status failures, such as a denied folder, fall through to fopen, whose errno supplies
  // the reason.
  if (status.type() == fs::file_type::not_found) {
    return Error{"cannot read " + path + ": it does not exist", ENOENT};
  }
  if (status.type() == fs::file_type::directory) {
    return Error{path + " is a folder, not a file", EISDIR};
  }
  const bool regular = status.type() == fs::file_type::regular;
  if (regular) {
    // A cheap early answer for a huge file; the read below still stops at the cap.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > maxBytes) {
      return Error{path + " is larger than " + ByteCountText(maxBytes), EFBIG};
    }
  }
  errno = 0;
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  if (stream == nullptr) {
    // Copied at once, before building the message can change errno.
    const int code = errno;
    return Error{"cannot read " + path + ": " + Reason(code), code};
  }
  Result<std::string> text = ReadCapped(stream, path, maxBytes, regular);
  std::fclose(stream);
  return text;
}

Result<std::string> ReadTextStream(std::FILE* stream, std::string_view name, std::size_t maxBytes) {
  return ReadCapped(stream, name, maxBytes, false);
}

}  // namespace hs
