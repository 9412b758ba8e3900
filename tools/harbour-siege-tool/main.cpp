// harbour-siege-tool: helpers for the people who run the game's servers and answer players.

#include <cstdio>
#include <string_view>

#include "tool_commands.hpp"

// Picks a command by comparing argv[1] as text and returns that command's exit code. A missing or
// unknown command prints the usage to standard error and gives ExitUsage; asking for help prints
// it to standard output and succeeds.
int main(int argc, char** argv) {
  using namespace hs::tool;
  if (argc < 2) {
    PrintUsage(true);
    return ExitUsage;
  }
  const std::string_view command = argv[1];
  // With argc 2 both pointers are equal, so the command gets an empty list.
  const Arguments args(argv + 2, argv + argc);
  if (command == "-h" || command == "--help" || command == "help") {
    PrintUsage(false);
    return ExitOk;
  }
  if (command == "encrypt") return Encrypt(args);
  if (command == "decrypt") return Decrypt(args);
  if (command == "url-escape") return UrlEscapeCommand(args);
  if (command == "save-check") return SaveCheck(args);
  if (command == "ticks") return Ticks(args);
  std::fprintf(stderr, "harbour-siege-tool: unknown command \"%s\"\n\n", argv[1]);
  PrintUsage(true);
  return ExitUsage;
}
