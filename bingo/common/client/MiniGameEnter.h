#pragma once

#include "bingo/common/client/ChangeSceneArg.h"
#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/PBController.h"

namespace Korvane::Bingo::Client {

// Moves the game to the jackpot mini-game scene. The title's machine does not register it.
class MiniGameEnter : public GameStateBase {
public:
    explicit MiniGameEnter(GameState iState) : GameStateBase(iState) {}

    void Enter() override;
    void Exit() override;
    void UpdateState() override {}
    void OnNotify(const Notification&) override {}
    void Action(InputAction) override {}
    void ButtonClicked(ButtonMessage) override {}

    void FinishChangeSceneEventHandler(const void* sender, const ChangeSceneArg& e);
    void CloseCurrentSceneEventHandler(const void* sender, const ChangeSceneArg& e);

    // The mini game's main object once its scene is up.
    engine::Ref<engine::GameObject> minigameMain;

private:
    PBController::SceneEvent::Handler finish_;
    PBController::SceneEvent::Handler close_;
};

// Moves the game back from the mini-game scene to the base game.
class MiniGameExit : public GameStateBase {
public:
    explicit MiniGameExit(GameState iState) : GameStateBase(iState) {}

    void Enter() override {
        if (m_cPBController) m_cPBController->ChangeGameScene(SCENE_ID::BASE);
    }
    void UpdateState() override {}
    void OnNotify(const Notification&) override {}
    void Action(InputAction) override {}
    void ButtonClicked(ButtonMessage) override {}
};

}  // namespace Korvane::Bingo::Client
