#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/effects/MotionBlurBingo.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

class SequenceController;

namespace Korvane::Bingo::Birrolet {

// Presents an expanding ball's sequence on its own, whoever plays it: the big ball shows and the
// burning ball shakes and swells as the sequence starts shaking, and the big ball hides when it
// completes.
class ExpandingBallController : public engine::Behaviour {
public:
    engine::Ref<SequenceController> m_ExpandingBallEffect;
    engine::Ref<engine::GameObject> BurningObject, BigBall;
    engine::Ref<MotionBlurBingo> MotionBlurEffect;
    int32_t BurningVibrato = 0;
    float ShakeStrength = 0;

    ExpandingBallController() = default;
    ExpandingBallController(const ExpandingBallController& other);
    ~ExpandingBallController() override;

    bool IsPlayingExpandingBallEffect() const { return m_IsPlayingExpandingBallEffect; }
    void ExpandingBallEffectCallBackEventHandler(const std::string& info);
    void ExpandingBallEffectOnCompleteHandler(const std::string& info);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);

    bool m_IsPlayingExpandingBallEffect = false;
};

}  // namespace Korvane::Bingo::Birrolet
