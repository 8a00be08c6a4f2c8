#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <functional>

namespace engine {
class Coroutine;
class TextMesh;
}  // namespace engine

namespace Korvane::Bingo::Common {
class CustomTweenPositionMove;
class CustomTweenScale;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Halvane {

// One flying damage number: a normal one falls and bounces on the floor until its bounce is
// spent, a critical one swells in place for a second; then either flies to the score board,
// tells it has arrived and is gone. A locked machine holds the fall.
class BonusDamegeEffectText : public engine::Behaviour {
public:
    static constexpr float kCriticalHold = 1.0f;

    engine::Ref<engine::TextMesh> m_Text;
    // Scene values: the upward speed, the pull down, the sideways speed and the floor's z.
    float speed = 500, grivate = 100, speedX = 500, floorZ = -780;
    bool m_IsFall = true;
    engine::Vector3 finalMovePosition;
    engine::Ref<Common::CustomTweenPositionMove> m_Finalmove;
    engine::Ref<Common::CustomTweenScale> m_NotFallScale;
    std::function<void()> m_OnEffectEnd;
    float currentSpeed = 0;

    // Written as the score board writes its scores.
    void SetTextScore(int32_t score);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Coroutine NotFallPlay();
    void FlyToBoard();
    void Arrived();

    bool flying_ = false;
};

}  // namespace Korvane::Bingo::Halvane
