#pragma once

#include "core/IListener.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/state/IGameStateController.h"
#include "slot/framework/state/StateSettingCollection.h"

#include <memory>

namespace Korvane::Slot {

// The state machine of one scene: runs the commands its collection lists for the current state
// and performs the transitions the game state model is asked for.
class GameStateController : public IGameStateController {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<IListener> listener;             // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    std::shared_ptr<StateSettingCollection> settingsCollection;

    void OnRequestStateChange();
    void OnRequestSceneChange();
    void SkipFeature();
    void OnTransitionComplete() override;
    void OnGameClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    StateSetting* CurrentSetting();
    engine::Delegate<void()> CloseHook();
};

}  // namespace Korvane::Slot
