#pragma once

#include "bingo/common/CustomTweenPositionMove.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Common {

// Stored in scene files; do not renumber. The names are what OnAnimationComplete reports.
enum class EAngelAnimationType {
    None = 0,
    Into = 1,
    NormalShoot = 2,
    SqueezeShoot = 3,
    Cheer = 4,
    Winner = 5,
    Loser = 6
};

// The archer: frame-by-frame animations on real time, releasing an arrow at a fixed frame of each
// shooting animation.
class MiniGameAngelController : public engine::Behaviour {
public:
    using Frames = std::vector<std::shared_ptr<engine::Texture2D>>;

    EAngelAnimationType m_aniType = EAngelAnimationType::None;
    engine::Delegate<void()> OnAngelShoot;
    engine::MulticastDelegate<void(const std::string&)> OnAnimationComplete;
    engine::Ref<engine::GameObject> m_View;
    engine::Ref<CustomTweenPositionMove> tweenMove;
    int32_t m_SpritePlayRate = 24;
    float m_SpritePlayTimeSpeed = 1.0f / 24;
    float m_StartTime = 0.0f;
    bool m_IsPlay = false;
    bool m_IsLoop = false;
    bool m_BeShooted = false;
    int32_t m_CurrentSprite = 0;
    Frames m_CurrentList;
    Frames m_FlyTexs;
    Frames m_ShootNormalTexs;
    Frames m_ShootSqueeze;
    Frames m_Cheer;
    Frames m_Dance;

    // Frames at and after which a shot is released.
    static constexpr int32_t NormalReleaseFrame = 27;
    static constexpr int32_t SqueezeReleaseFrame = 46;

    MiniGameAngelController() = default;
    MiniGameAngelController(const MiniGameAngelController& other);

    void IntoPlay();
    void PlayNormalShoot();
    void PlaySqueezeShoot();
    void PlayCheer();
    void PlayWinner();
    void PlayLoser();
    void Play();
    void Reset();
    void ReleaseTexture(Frames& list);

    static std::string NameOf(EAngelAnimationType type);

protected:
    void Start() override;
    void Update() override;

private:
    void StartAnimation(EAngelAnimationType type, const Frames& frames, bool loop);
    void Begin();
};

}  // namespace Korvane::Bingo::Common
