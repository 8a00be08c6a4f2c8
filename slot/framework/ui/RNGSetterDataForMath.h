#pragma once

#include <string>

namespace Korvane::Slot {

// The developer panel's request: where the slot game server is, whose next round and which game,
// and the body of the last request.
struct RNGSetterDataForMath {
    std::string gameServerIP;
    std::string gameServerPort;
    std::string gameID;
    std::string memberID;
    std::string rngJSon;
    std::string checkJSon;
    std::string httpResponse;

    std::string postUrl() const { return gameServerIP + ":" + gameServerPort + "/"; }
};

}  // namespace Korvane::Slot
