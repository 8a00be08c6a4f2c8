#pragma once

#include "core/IListener.h"
#include "core/ILogger.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// The root of one scene's object tree: shown only while its scene is current. A root that
// unloads on a scene change is destroyed at the first change of any kind.
class SceneController : public engine::Behaviour {
public:
    std::shared_ptr<IListener> listener;             // injected
    std::shared_ptr<ZentIoC::ILogger> logger;        // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    GameScene myScene = GameScene::Init;
    bool unloadWhenSceneChange = false;

    virtual void OnSceneBeforeChange();
    virtual void OnSceneChange();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Korvane::Slot
