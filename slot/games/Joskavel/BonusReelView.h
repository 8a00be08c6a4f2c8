#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Korvane::Slot::Joskavel {

class BonusGameView_Joskavel;

// The bonus wheel: a column of three multiplier pictures that scrolls down, speeds up, runs its
// steps, slows and settles with a bounce so that the middle picture shows the server's multiplier.
class BonusReelView : public engine::Behaviour {
public:
    static constexpr float kSwapAt = -1.58f;    // a step ends here
    static constexpr float kStepTop = 1.57f;    // and the column jumps back here
    static constexpr float kSettleAt = -0.25f;  // the settle's lowest point

    struct SpriteSetting {
        std::shared_ptr<engine::Sprite> odd5, odd10, odd15, odd20, odd50, odd100, odd200;
    };

    engine::Ref<BonusGameView_Joskavel> view;
    std::vector<int32_t> strips;
    engine::Ref<engine::Transform> symbolsRoot;
    std::vector<engine::Ref<engine::SpriteRenderer>> Symbols;  // top, middle, bottom
    int32_t totalPassCount = 20;
    int32_t slowCount = 5;
    float normalSpeed = 20;
    float slowSpeed = 6;
    float curSpeed = 1;
    float accSpeed = 0.3f;
    float decSpeed = 0.3f;
    SpriteSetting spriteSetting;
    int32_t curStripPos = 0;
    int32_t curPassCount = -2;
    bool onSpin = false;
    bool onSlow = false;
    bool onDamp = false;
    std::function<void()> onDamping;

    BonusReelView() = default;
    BonusReelView(const BonusReelView& other);

    void ResetView();
    void SetInitSprite();
    void StartSpin(int32_t target, std::vector<int32_t> reelStrips, std::function<void()> damping);
    int32_t GetTargetPos(int32_t target) const;
    std::shared_ptr<engine::Sprite> GetNextSpriteOnStrips() const;
    std::shared_ptr<engine::Sprite> SpriteOf(int32_t value) const;
    void SwapComplete();
    void OnDampingComplete();
    // The value the middle picture shows once settled; 0 before a spin.
    int32_t MiddleValue() const { return middleValue_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Show(size_t index, int32_t value);
    int32_t shown_[3] = {15, 10, 5};
    int32_t middleValue_ = 0;
    engine::Tween bounce_;
};

}  // namespace Korvane::Slot::Joskavel
