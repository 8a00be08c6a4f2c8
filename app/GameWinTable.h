#pragma once

#include <cstdint>
#include <string>

// What a visit won or lost.
class GameWinTable {
public:
    explicit GameWinTable(int32_t type);
    void OnBackToLobby();

    int64_t BeforeCredit = 0;
    int64_t AfterCredit = 0;

private:
    std::string _gameName;
};
