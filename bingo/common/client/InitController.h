#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

#include <string>

namespace Korvane::Bingo::Client {

// The cabinet build's start-up scene: loads the game scene as soon as it can be loaded.
class InitController : public engine::Behaviour {
public:
    std::string DefaultGameSceneName = "GameBase";

    void OnServerConnected();
    void OnConsoleConnected();

protected:
    void Start() override;

private:
    engine::Coroutine onInitDone();
    // Loads the game scene and removes this component; false when the scene cannot be loaded yet.
    bool TryLoad();
};

}  // namespace Korvane::Bingo::Client
