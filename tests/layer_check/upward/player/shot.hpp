#pragma once
#include "world/zombie_like.hpp"
