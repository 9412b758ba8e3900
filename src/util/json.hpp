#pragma once
// The full JSON library with the game's configuration; see json_fwd.hpp. Include it only in .cpp
// files: it costs about two seconds of compile time per translation unit.

#include <nlohmann/json.hpp>

#include "util/json_fwd.hpp"
