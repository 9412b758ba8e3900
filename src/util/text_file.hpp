#pragma once
// Whole files and streams from outside the game (settings, scripts, designer data, a tool's
// standard input). Every such read goes through here: it stops as soon as it has more than its
// cap, while reading, so a device without end (/dev/zero), an endless pipe or a huge file costs
// at most the cap in memory and time, and never trusts a size the system reports.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "util/result.hpp"

namespace hs {

inline constexpr std::size_t kDefaultTextFileCap = 64u << 20;

// The file's bytes. Regular files, devices, pipes and process substitutions (/dev/fd/N) alike.
// Each failure has its own message naming the file: it does not exist, is a folder, cannot be
// opened (the system's reason), is larger than the cap, gave more than the cap without ending
// (a device or stream), or a read failed.
Result<std::string> ReadTextFile(const std::string& path,
                                 std::size_t maxBytes = kDefaultTextFileCap);

// The rest of an open stream (standard input, say) up to its end; `name` names it in messages.
Result<std::string> ReadTextStream(std::FILE* stream, std::string_view name,
                                   std::size_t maxBytes = kDefaultTextFileCap);

// At most `maxBytes` of `text` with quotes, backslashes, control and non-ASCII bytes escaped, and
// "..." when cut: a piece of outside text fit for a one-line message.
std::string EscapedExcerpt(std::string_view text, std::size_t maxBytes);

// "64 MiB", "1 KiB", "300 bytes": a cap as messages show it.
std::string ByteCountText(std::size_t bytes);

}  // namespace hs
