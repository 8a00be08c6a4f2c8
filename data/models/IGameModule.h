#pragma once

// A lobby feature module held by the game-module registry.
class IGameModule {
public:
    virtual ~IGameModule() = default;
    virtual void Initialize() = 0;
    virtual void Clear() = 0;
};
