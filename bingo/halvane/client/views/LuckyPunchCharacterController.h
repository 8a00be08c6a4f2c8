#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The boxer beside the big ball: idles, takes its stance while a lucky punch is ready, squints
// while an extra ball is squeezed and throws the punch that reveals a lucky-punch ball. The ball
// set drives it; each finished clip falls back to the idle that matches the stance.
class LuckyPunchCharacterController : public engine::Behaviour {
public:
    // The character's clips carry exactly these names.
    enum class ELuckyPunchCharacterAnimation : int32_t {
        Idle = 0,
        Idle_combat = 1,
        HookUp_R = 2,
        Squint_Start = 3,
        Squint_Loop = 4,
        Squint_End = 5,
    };

    static const char* ClipName(ELuckyPunchCharacterAnimation aniType);

    bool IsReadyLuckyPunch() const { return m_IsReadyLuckyPunch; }
    void SetIsReadyLuckyPunch(bool value);
    ELuckyPunchCharacterAnimation CurrentPlayingAnimation() const { return m_CurrentPlayingAnimation; }

    void PlayIdle();
    void PlayAnimation(ELuckyPunchCharacterAnimation aniType);
    void StartPlaySquint() { PlayAnimation(ELuckyPunchCharacterAnimation::Squint_Start); }
    void PlayLuckyPunch() { PlayAnimation(ELuckyPunchCharacterAnimation::HookUp_R); }
    void CloseParticle();
    bool IsplayingLuckyPunch();

    // Scene values.
    engine::Ref<engine::GameObject> m_SquintParticle;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Animation* Clips();

    bool m_IsReadyLuckyPunch = false;
    ELuckyPunchCharacterAnimation m_CurrentPlayingAnimation = ELuckyPunchCharacterAnimation::Idle;
};

}  // namespace Korvane::Bingo::Halvane
