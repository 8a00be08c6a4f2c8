#pragma once

#include <cstdint>
#include <string>

// How long a game visit lasted, in whole minutes rounded up.
class GameTimerTable {
public:
    explicit GameTimerTable(int32_t type);
    void OnBackToLobby();

private:
    double _nowTime = 0;
    std::string _gameName;
};
