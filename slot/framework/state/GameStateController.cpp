/*
 * Links the state model's requests to the commands of one scene. A request message starts a
 * transition that waits on the current state's setting; when it completes, the model is told to
 * change, and the new state's commands are run. A scene change runs no commands by itself: the
 * machine then rests until a state is requested.
 */
#include "slot/framework/state/GameStateController.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateProxyEvent.h"

namespace Korvane::Slot {

void GameStateController::Awake() {
    // Must come first: the logger, proxies and listener used below are injected.
    Injector::Inject(this);
    if (logger) logger->SetContext("GameStateController_" + gameObject()->name());
    if (settingsCollection)
        for (StateSetting& setting : settingsCollection->settings) setting.Init();
    if (slotAgentProxy) slotAgentProxy->AddGameCloseEvent(CloseHook());
}

void GameStateController::OnEnable() {
    // Listening starts before the request, because the request is broadcast at once and this
    // controller has to hear it. Enabling the object again also starts over from Init.
    if (listener) listener->AddListener(this);
    if (gameStateProxy) gameStateProxy->RequestChangeState(GameState::Init);
}

void GameStateController::OnDisable() {
    if (listener) listener->RemoveListener(this);
}

void GameStateController::OnDestroy() {
    // The agent itself is checked too, as it may already be gone when this object is destroyed.
    if (slotAgentProxy && slotAgentProxy->_slotAgent) slotAgentProxy->RemoveGameCloseEvent(CloseHook());
}

// Adding in Awake and removing in OnDestroy must name the same target and method, so both take the
// delegate from here.
engine::Delegate<void()> GameStateController::CloseHook() {
    return engine::Delegate<void()>::Bind(this, &GameStateController::OnGameClose);
}

// Looks up the state being left or run, not the requested one. Null is a valid answer, and
// DoTransition then has no commands to wait for.
StateSetting* GameStateController::CurrentSetting() {
    return settingsCollection && gameStateProxy ? settingsCollection->Find(gameStateProxy->curState) : nullptr;
}

void GameStateController::OnRequestStateChange() {
    if (logger) logger->Log("OnRequestStateChange " + GameStateName(gameStateProxy->nextState));
    DoTransition(CurrentSetting());
}

void GameStateController::OnRequestSceneChange() {
    if (logger) logger->Log("OnRequestSceneChange " + GameSceneName(gameStateProxy->nextScene));
    DoTransition(CurrentSetting());
}

// Only passes the skip to the current commands; a pending transition still waits until they report
// done.
void GameStateController::SkipFeature() {
    if (StateSetting* setting = CurrentSetting()) setting->Skip();
}

void GameStateController::OnTransitionComplete() {
    // RequestChangeScene sets nextState to None, which is how the two kinds of request are told
    // apart here.
    if (gameStateProxy->nextState != GameState::None) {
        // Has to run before CurrentSetting, which searches by curState and would otherwise find
        // the old state's commands.
        gameStateProxy->ChangeState();
        StateSetting* setting = CurrentSetting();
        if (!setting) {
            // Nothing to run: the machine rests in the state until the next request moves it on.
            if (logger) logger->LogError("No state setting for " + GameStateName(gameStateProxy->curState));
            return;
        }
        // Also reached when the state was requested again while current: its commands are reset
        // and run once more, though ChangeState sent no change message.
        ExecuteState(setting);
    } else {
        // Cleared so that the first state in the new scene counts as a change even if it equals
        // the last one. Going from Idle to a new scene and back to Idle would otherwise send no
        // ON_STATE_CHANGE.
        gameStateProxy->curState = GameState::None;
        gameStateProxy->ChangeScene();
    }
}

void GameStateController::OnGameClose() {
    // Stops a waiting transition, so it cannot complete while the object is being removed.
    StopAllCoroutines();
    engine::Object::Destroy(gameObject());
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GameStateController, "Korvane.Slot.GameStateController") {
    using Korvane::Slot::GameStateController;
    using Korvane::Slot::GameStateProxyEvent;
    type.Base<Korvane::Slot::IGameStateController>()
        .Field("gameStateProxy", &GameStateController::gameStateProxy, {{"inject"}})
        .Field("listener", &GameStateController::listener, {{"inject"}})
        .Field("slotAgentProxy", &GameStateController::slotAgentProxy, {{"inject"}})
        .Field("settingsCollection", &GameStateController::settingsCollection)
        .Method("OnRequestStateChange", &GameStateController::OnRequestStateChange,
                {MessageListenerAttribute(GameStateProxyEvent::REQUEST_STATE_CHANGE)})
        .Method("OnRequestSceneChange", &GameStateController::OnRequestSceneChange,
                {MessageListenerAttribute(GameStateProxyEvent::REQUEST_SCENE_CHANGE)})
        .Method("SkipFeature", &GameStateController::SkipFeature,
                {MessageListenerAttribute(GameStateProxyEvent::REQUEST_SKIP_STATE_JOBS)});
}
