#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Color.h"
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
// tells it has arrived and is gone (or, kept by its launcher, hides). A locked machine holds the
// fall.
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

    // Made kept by a launcher that flies the number again: it remembers how it is now (its fall
    // speed, scale and colour); arrived, it hides instead of going and keeps m_OnEffectEnd.
    void Keep();
    // Readies a hidden kept number to fly again as it was when kept. It begins on its next frame,
    // as a new copy would; BeginRelaunched begins it there before the frame's updates.
    void Relaunch();
    void BeginRelaunched();

protected:
    void Start() override;
    void Update() override;

private:
    void Begin();
    engine::Coroutine NotFallPlay();
    void FlyToBoard();
    void Arrived();

    bool flying_ = false;
    bool kept_ = false, relaunched_ = false;
    float keptSpeed_ = 0;
    engine::Vector3 keptScale_;
    engine::Color keptColor_;
};

}  // namespace Korvane::Bingo::Halvane
