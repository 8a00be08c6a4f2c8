#pragma once

#include <cstdint>

// The local bingo host as the game-loading tests inspect it. The host's own headers stay out of
// the test files that see the lobby's bingo game list, whose configuration class shares a name
// with the host's.
namespace hostaccess {

void ListenOnFreePort();
uint16_t Port();
int64_t TotalCredit();
int32_t CurrentGame();
void ShutDown();

}  // namespace hostaccess
