#pragma once
// The commands of harbour-siege-tool. Each takes its arguments (after the command name) and
// returns the process exit code: 0 done, 1 the data failed the check (digest mismatch, text that
// does not decrypt), 2 bad usage or unreadable input. Results go to standard output, messages to
// standard error.

#include <string>
#include <vector>

namespace hs::tool {

using Arguments = std::vector<std::string>;

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;

int Encrypt(const Arguments& args);
int Decrypt(const Arguments& args);
int UrlEscapeCommand(const Arguments& args);
int SaveCheck(const Arguments& args);
int Ticks(const Arguments& args);

void PrintUsage(bool toError);

}  // namespace hs::tool
