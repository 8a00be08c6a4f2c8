#pragma once

#include "slot/framework/agent/GameBridgeProxy.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/state/GameState.h"

#include <memory>

namespace Korvane::Slot {

// The current, previous and requested state and scene of a slot game. Commands and mediators
// only request changes; the scene's state controller performs them once the current state's
// commands are done.
class GameStateProxy : public IProxy {
public:
    GameState curState = GameState::None;
    GameState preState = GameState::None;
    GameScene curScene = GameScene::Init;
    GameScene preScene = GameScene::Init;
    GameState nextState = GameState::None;  // None while a scene change is requested
    GameScene nextScene = GameScene::None;
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;    // injected
    std::shared_ptr<GameBridgeProxy> gameBridgeProxy;  // injected
    bool isBackFromSceneFlag = false;                  // from a scene change until the next Spin

    // The scene just left, until the next spin; None otherwise.
    GameScene backFromScene() const { return isBackFromSceneFlag ? preScene : GameScene::None; }

    void RequestChangeState(GameState next);
    void RequestChangeScene(GameScene next);
    void ChangeState();
    void ChangeScene();

private:
    void Warn(const std::string& text);
};

}  // namespace Korvane::Slot
