#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Korvane::Bingo::Common {

// Stored in scene files; do not renumber.
enum class FadeType { None = 0, Out = 1, In = 2 };

// Fades the splash cover's material alpha in or out at 0.5 per second.
class SplashController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Splash;
    float FadeTime = 0.0f;
    bool m_bBeginFade = false;
    FadeType m_eFadeType = FadeType::None;

    SplashController() = default;
    SplashController(const SplashController& other) = default;

    bool IsDone() const { return isDone_; }
    void FadeOut();
    void FadeIn();
    void FinishFade() { m_eFadeType = FadeType::None; }

protected:
    void Update() override;

private:
    bool isDone_ = true;
};

}  // namespace Korvane::Bingo::Common
