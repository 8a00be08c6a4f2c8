#pragma once

// A lobby data record held by the game-data registry; emptied for a new login.
class IGameDatas {
public:
    virtual ~IGameDatas() = default;
    virtual void Clear() = 0;
};

// A lobby feature module held by the game-module registry.
class IGameModule {
public:
    virtual ~IGameModule() = default;
    virtual void Initialize() = 0;
    virtual void Clear() = 0;
};
