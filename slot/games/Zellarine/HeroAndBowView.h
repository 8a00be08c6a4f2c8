#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Zellarine/AnimatedShowPart.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Zellarine {

class HeroAndBowMediator;

// The archer: steps out of the archer symbol's cell on the fifth reel, draws and shoots.
class HeroAndBowView : public AnimatedShowPart {
public:
    static constexpr float ROW_HEIGHT = 2.31f;
    // The entry show's archer stands at the middle row.
    static constexpr int32_t ENTRY_ROW = 1;

    std::shared_ptr<HeroAndBowMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;    // injected
    std::string heroStartClip;
    std::string heroHoldClip;
    std::string heroShotClip;
    std::vector<std::string> zellarineShoot;                  // shooting one, two, or three or more arrows
    engine::Ref<engine::SpriteRenderer> flameEffectRenderer;  // not used
    engine::Ref<engine::GameObject> extraSparkle;             // not used
    engine::Ref<engine::GameObject> ViewMask;                 // not used
    engine::Vector3 Origin{4.04f, 3.38f, 0};

    HeroAndBowView() = default;
    HeroAndBowView(const HeroAndBowView&) = default;

    void CheckShowPosition(int32_t row);
    void PlayHeroStart(int32_t row);
    // Animation calls.
    void PlayHeroHoldThenShot();
    void PlayHeroShot();
    void Hide();
    void CompleleHeroAnimation();

    void PlayZellarineShootArrow(int32_t count);
    void playHeroAndBow(int32_t row);
    void Show();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Zellarine
