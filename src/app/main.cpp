// harbour-siege: the game. See --help and the README for the command line.

#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "app/launch_options.hpp"

// The exit code is 2 with a message on stderr for a bad command line, 0 after the help or version
// text, and otherwise what RunGame returns. Help wins when both texts are asked for.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  hs::Result<hs::LaunchOptions> options = hs::ParseLaunchOptions(args);
  if (!options) {
    std::fprintf(stderr, "harbour-siege: %s\n", options.Message().c_str());
    return 2;
  }
  if (options.Value().help) {
    std::fputs(hs::LaunchUsage().c_str(), stdout);
    return 0;
  }
  if (options.Value().version) {
    std::printf("Harbour Siege %s\n", HS_VERSION);
    return 0;
  }
  return hs::RunGame(options.Value());
}
