#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/state/GameState.h"

#include <memory>

namespace Korvane::Slot {

class BackgroundControlMediator;

// Cross-fades the base and free backgrounds and switches each scene's effect overlay when a
// feature scene is entered or left. A hidden layer stays in place and turns transparent.
class BackgroundControlView : public engine::Behaviour, public IView {
public:
    static constexpr float kFadeSeconds = 1.0f;

    std::shared_ptr<BackgroundControlMediator> mediator;  // injected
    engine::Ref<engine::SpriteRenderer> baseGameFG, baseGameMG, baseGameBG;
    engine::Ref<engine::SpriteRenderer> freeGameFG, freeGameMG, freeGameBG;
    engine::Ref<engine::GameObject> baseGameBG_Effect, freeGameBG_Effect, linkGameBG_Effect;
    engine::Color openBG{1, 1, 1, 1};
    engine::Color closeBG{1, 1, 1, 0};

    BackgroundControlView() = default;
    BackgroundControlView(const BackgroundControlView&) = default;

    virtual void SwitchBackground(GameScene fromScene, GameScene toScene);
    void ChangeToBase(GameScene fromScene);
    void ChangeToFree(GameScene fromScene);
    void ChangeToLink(GameScene fromScene);
    // Fades the scene's layers (background first) to openBG or closeBG; only Base and Free have layers.
    void SetSceneBackground(GameScene setScene, bool active);
    void ChangeExtendEffect(GameScene toScene);
    void ChangeExtendOpenState(engine::GameObject* obj, bool state);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fade(const engine::Ref<engine::SpriteRenderer>& layer, const engine::Color& target);
};

}  // namespace Korvane::Slot
