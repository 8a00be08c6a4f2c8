#pragma once

#include "engine/anim/Animator.h"
#include "engine/input/Collider.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"
#include "slot/games/Drosmere/WildMultiplierLogo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Drosmere {

class CardsController;

// One of the four cards: bursts out of the wild, floats, turns when picked and flips to its face.
class WildMultiplierCard : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> CardBack, CardFace, CardSelect;
    std::shared_ptr<engine::Sprite> CardSelectGlow01;
    std::vector<std::shared_ptr<engine::Sprite>> CardFacesX124 =
        std::vector<std::shared_ptr<engine::Sprite>>(5);  // by card value
    engine::Ref<engine::Collider> ButtonTrigger;          // the touch area, enabled only while a pick is taken
    engine::Ref<engine::Animator> CardFaceAnim;
    engine::Ref<engine::Animator> CardSelectAnim;
    engine::Color alphaClolor = engine::Color(1, 1, 1, 0);
    float rotDuration = 0.5f;
    engine::Ref<engine::Transform> CardYRotObj;
    engine::Ref<CardsController> cardsController;
    engine::Vector3 StartPos, TargetPos, TargetAng, StartScale{0.95f, 0.95f, 1}, TargetScale;
    int32_t faceValue = 0;  // the value its face shows, 0 while face down

    WildMultiplierCard() = default;
    WildMultiplierCard(const WildMultiplierCard&) = default;

    void SetInit();
    void SetTouchable(bool touchable);
    // The overshoot of the burst from the card's place now (the wild's) to `StartPos`.
    void SetTargets();
    void Burst();
    void PlayOnClick();
    void SetFace(int32_t value);
    void Open(float delay);
    void PlayFaceEffect(const std::string& state);
    void MoveToCentre();
    void HideAway();
    void KillTweens();
    // A tap on the card's touch area picks it.
    void OnMouseUpAsButton();

protected:
    void OnDestroy() override;

private:
    void Float();
    void Report(CardEvents event);
    void SetGlowVisible(bool visible);
};

}  // namespace Korvane::Slot::Drosmere
