#pragma once

#include "app/bridge/IGameProvider.h"

#include <cstdint>
#include <memory>
#include <string>

// The host side of a slot game's jackpot meters: when the meters ask for their first values the
// title's pools come from the lobby server into the game's data, and after every spin reply the
// pools' new values follow, so the meters rise with the bets placed.
class InGameJackpotHost {
public:
    // Listens to `provider`, the game of `gameId`, in place of any game before.
    void Attach(Korvane::IGameProvider& provider, int32_t gameId);
    // The game is going: a reply still on its way reaches nothing.
    void Detach();

    // One game's listening; a reply still on its way holds it weakly.
    struct Session;

private:
    std::shared_ptr<Session> session_;
};
