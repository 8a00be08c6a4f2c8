#pragma once

// A lobby data record held by the game-data registry; emptied for a new login.
class IGameDatas {
public:
    virtual ~IGameDatas() = default;
    virtual void Clear() = 0;
};
