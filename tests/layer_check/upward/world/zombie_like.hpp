#pragma once
#include "player/shot.hpp"
