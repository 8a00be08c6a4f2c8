#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Korvane::Slot {

// One card of the double-up table. The flip animation's events change the face at its midpoint
// and report its end; a card without a flip animation turns at once, so no caller waits on an
// animation that cannot play.
class PokerView : public engine::Behaviour {
public:
    static constexpr const char* kFlipTrigger = "flip";

    engine::Ref<engine::Text> lable;
    engine::Ref<engine::SpriteRenderer> image;
    int32_t pokerValue = 0;
    std::shared_ptr<engine::Sprite> sprite;  // the face after the next flip
    engine::Ref<engine::Animator> animator;
    std::function<void()> flipCardComplete;

    PokerView() = default;
    PokerView(const PokerView&) = default;

    void PlayFlickAnimation(const std::shared_ptr<engine::Sprite>& face, std::function<void()> callBack);
    void ChangePokerSprite();
    void OnFlipCompelete();
    void SetSprite(const std::shared_ptr<engine::Sprite>& face);
    void SetClickEnable(bool value);
    bool ClickEnabled() const;
    void SetLableVisiable(bool value);

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot
