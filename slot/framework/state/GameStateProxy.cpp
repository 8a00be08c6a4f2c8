/*
 * Holds the game's state and scene and splits each change in two. A request records the target and
 * broadcasts it; the state controller later calls ChangeState or ChangeScene, which move the
 * fields on and then tell listeners, the lobby bridge or the slot agent.
 */
#include "slot/framework/state/GameStateProxy.h"

#include "app/bridge/GameEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateProxyEvent.h"

namespace Korvane::Slot {

void GameStateProxy::Warn(const std::string& text) {
    if (logger) logger->LogWarning(text);
}

void GameStateProxy::RequestChangeState(GameState next) {
    // Stored before the broadcast, since the controller reads it on receipt; a second request
    // simply overwrites it.
    nextState = next;
    if (listener) listener->Broadcast(GameStateProxyEvent::REQUEST_STATE_CHANGE);
}

void GameStateProxy::RequestChangeScene(GameScene next) {
    // Marks the pending request as a scene change for the controller.
    nextState = GameState::None;
    nextScene = next;
    if (listener) listener->Broadcast(GameStateProxyEvent::REQUEST_SCENE_CHANGE);
}

void GameStateProxy::ChangeState() {
    preState = curState;
    curState = nextState;
    // Re-entering a state leaves preState equal to curState and tells neither the listeners nor
    // the lobby.
    if (preState == curState) {
        Warn("Return transit to same state, " + GameStateName(curState));
        return;
    }
    // Cleared before the broadcast, so listeners to Spin already get None from backFromScene.
    if (curState == GameState::Spin) isBackFromSceneFlag = false;
    Warn("State Changed : preState [" + GameStateName(preState) + "] curState [" + GameStateName(curState) + "]");
    if (listener) listener->Broadcast(GameStateProxyEvent::ON_STATE_CHANGE);
    if (gameBridgeProxy) {
        // Sent as numbers: Spin in the Free scene gives 4 and 4.
        gameBridgeProxy->OnGameToLobbyTrigger(
            SlotGameToLobbyUpdate::ON_GAME_STATE_CHANGE,
            {engine::Any(static_cast<int32_t>(curState)), engine::Any(static_cast<int32_t>(curScene))});
    }
}

void GameStateProxy::ChangeScene() {
    preScene = curScene;
    curScene = nextScene;
    // From Free to Base, backFromScene gives Free until the next Spin.
    isBackFromSceneFlag = true;
    Warn("Scene Changed: preScene [" + GameSceneName(preScene) + "] curScene [" + GameSceneName(curScene) + "]");
    if (listener) {
        // curScene is already the new scene here; these listeners merely run ahead of those of
        // ON_SCENE_CHANGE.
        listener->Broadcast(GameStateProxyEvent::ON_SCENE_BEFORE_CHANGE);
        listener->Broadcast(GameStateProxyEvent::ON_SCENE_CHANGE);
    }
    if (slotAgentProxy)
        slotAgentProxy->BroadcastEvent(GameEvent::ON_GAME_SCENE_CHANGE, engine::Any(GameSceneName(curScene)));
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GameStateProxy, "Korvane.Slot.GameStateProxy") {
    using Korvane::Slot::GameStateProxy;
    type.Base<Korvane::IProxy>()
        .Field("slotAgentProxy", &GameStateProxy::slotAgentProxy, {{"inject"}})
        .Field("gameBridgeProxy", &GameStateProxy::gameBridgeProxy, {{"inject"}});
}
