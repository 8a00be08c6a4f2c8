#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Wexalon/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Wexalon {

class FreeCardViewMediator;

// The card row beside the free reels: a slot per card, face down until its card is turned; at the
// free game's end the cards never picked turn one by one.
class FreeCardView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> mask;
    std::shared_ptr<FreeCardViewMediator> mediator;  // injected
    std::shared_ptr<engine::Sprite> dollorSprite;
    std::vector<std::shared_ptr<engine::Sprite>> addSpinSprites;
    std::vector<std::shared_ptr<engine::Sprite>> addLockWildSprites;
    std::vector<engine::Ref<engine::SpriteRenderer>> dollorSigns;
    float showCardDelay = 0.5f;
    std::shared_ptr<SoundService> soundService;  // injected

    void SetSprite(int32_t index, int32_t value);
    // Turns the face-down slots from `i` on, one per delay, then reports the end to the mediator.
    void ShowAllCard(const FeatureProxy::CardRow& result, size_t i);
    void Show();
    void Hide();
    void ShowMask();
    void HideMask();
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool FaceDown(size_t index) const;
    void KillDelays();
    std::vector<engine::Tween> delays_;
};

class FreeCardViewMediator : public KeptViewMediator<IMediator, FreeCardView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected

    void OnShowRetriggerBoard();
    void OnRetriggerBoardComplete();
    // A free game left in play comes back with the cards its earlier retriggers turned.
    void OnFreeGameResume();
    void OnShowAllCard();
    void OnAllCardShowComplete();
};

}  // namespace Korvane::Slot::Wexalon
