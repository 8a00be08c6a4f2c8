#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "slot/framework/reels/SymbolView.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane::Slot::Brevanor {

// One stage's sword: lit for a stage played or in play, a shadow for one granted and still to
// come, inactive for one not granted.
class UISword : public engine::Behaviour {
public:
    enum class Look { Inactive, Light, Shadow };

    engine::Ref<SymbolView> symbolView;
    std::shared_ptr<engine::Sprite> unactiveRoundSword;
    std::shared_ptr<engine::Sprite> lightSword;
    std::shared_ptr<engine::Sprite> shadowSword;
    engine::Ref<engine::GameObject> roundOnTMP;
    engine::Ref<engine::GameObject> roundOffTMP;

    UISword() = default;
    UISword(const UISword&) = default;

    void SetLightSword();
    void SetShadowSword();
    void SetUnActiveRoundSword();
    void Hide() { SetUnActiveRoundSword(); }
    void Show() {}
    // Plays `clip` from its start; `callback` runs when it ends, at once when it cannot play.
    void PlayAnimation(const std::string& clip, std::function<void()> callback);
    Look look() const { return look_; }

private:
    void SetLook(Look look, const std::shared_ptr<engine::Sprite>& sprite, bool on, bool off);

    Look look_ = Look::Inactive;
};

}  // namespace Korvane::Slot::Brevanor
