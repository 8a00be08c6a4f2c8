#pragma once

#include <cstdint>

// The stage ids; their names are also the names of the stage nodes in the scenes.
enum class SID : int32_t { NONE = -1, LoginController = 0, LobbyController = 1, BingoController = 2 };
