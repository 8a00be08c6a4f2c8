/*
 * Turns each play request into shared playback state (a frame list, a type, a loop flag and a
 * start time), from which Update works out the texture to show. The play methods only set that
 * state, so the view changes at a later Update. While a shooting type runs, Update also calls
 * OnAngelShoot; when a list that does not loop runs out, it stops and passes the type's name to
 * OnAnimationComplete.
 */
#include "bingo/common/minigame/MiniGameAngelController.h"

#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <cmath>

using namespace engine;

ENGINE_ENUM(
    Korvane::Bingo::Common::EAngelAnimationType, "Korvane.Bingo.Common.EAngelAnimationType",
    {{0, "None"}, {1, "Into"}, {2, "NormalShoot"}, {3, "SqueezeShoot"}, {4, "Cheer"}, {5, "Winner"}, {6, "Loser"}});

ENGINE_TYPE(Korvane::Bingo::Common::MiniGameAngelController, "Korvane.Bingo.Common.MiniGameAngelController") {
    using C = Korvane::Bingo::Common::MiniGameAngelController;
    type.Base<Behaviour>()
        .Field("m_View", &C::m_View)
        .Field("tweenMove", &C::tweenMove)
        .Field("m_SpritePlayRate", &C::m_SpritePlayRate)
        .Field("m_FlyTexs", &C::m_FlyTexs)
        .Field("m_ShootNormalTexs", &C::m_ShootNormalTexs)
        .Field("m_ShootSqueeze", &C::m_ShootSqueeze)
        .Field("m_Cheer", &C::m_Cheer)
        .Field("m_Dance", &C::m_Dance);
}

namespace Korvane::Bingo::Common {

// Copies the same eight fields that are registered above, so a new scene field belongs in both
// places. Playback state and both delegates start at their defaults: a copy is idle and has no
// listeners.
MiniGameAngelController::MiniGameAngelController(const MiniGameAngelController& other)
    : Behaviour(other),
      m_View(other.m_View),
      tweenMove(other.tweenMove),
      m_SpritePlayRate(other.m_SpritePlayRate),
      m_FlyTexs(other.m_FlyTexs),
      m_ShootNormalTexs(other.m_ShootNormalTexs),
      m_ShootSqueeze(other.m_ShootSqueeze),
      m_Cheer(other.m_Cheer),
      m_Dance(other.m_Dance) {}

// Indexed by the enum's value, so the order must follow the enumerators and type must be one of
// them.
std::string MiniGameAngelController::NameOf(EAngelAnimationType type) {
    static const char* const names[] = {"None", "Into", "NormalShoot", "SqueezeShoot", "Cheer", "Winner", "Loser"};
    return names[static_cast<int>(type)];
}

void MiniGameAngelController::Start() {
    // Seconds per frame: a rate of 24 gives about 0.042. The fallback for zero or less keeps
    // Update's divisor above zero.
    m_SpritePlayTimeSpeed = m_SpritePlayRate > 0 ? 1.0f / static_cast<float>(m_SpritePlayRate) : 1.0f / 24;
    if (GameObject* view = m_View.Get()) view->SetActive(true);
}

void MiniGameAngelController::Begin() {
    m_IsPlay = true;
    m_BeShooted = false;
    m_StartTime = Time::realtimeSinceStartup();
    m_CurrentSprite = 0;
}

// The list is copied, so emptying the source list later does not disturb the running animation.
// Begin leaves the loop flag alone, hence the separate assignment.
void MiniGameAngelController::StartAnimation(EAngelAnimationType type, const Frames& frames, bool loop) {
    m_aniType = type;
    StopAllCoroutines();
    m_CurrentList = frames;
    Begin();
    m_IsLoop = loop;
}

void MiniGameAngelController::IntoPlay() {
    StartAnimation(EAngelAnimationType::Into, m_FlyTexs, false);
    if (CustomTweenPositionMove* move = tweenMove.Get()) move->Play(false);
}
void MiniGameAngelController::PlayNormalShoot() {
    StartAnimation(EAngelAnimationType::NormalShoot, m_ShootNormalTexs, false);
}
void MiniGameAngelController::PlaySqueezeShoot() {
    StartAnimation(EAngelAnimationType::SqueezeShoot, m_ShootSqueeze, false);
}
void MiniGameAngelController::PlayCheer() { StartAnimation(EAngelAnimationType::Cheer, m_Cheer, false); }
void MiniGameAngelController::PlayWinner() { StartAnimation(EAngelAnimationType::Winner, m_Dance, true); }

// Replays the current list from its start, with the type and loop flag last set.
void MiniGameAngelController::Play() {
    StopAllCoroutines();
    Begin();
}

void MiniGameAngelController::PlayLoser() {
    m_aniType = EAngelAnimationType::Loser;
    // The fly-in frames backwards serve as the fly-out.
    m_CurrentList.assign(m_FlyTexs.rbegin(), m_FlyTexs.rend());
    Begin();
    m_IsLoop = false;
    if (CustomTweenPositionMove* move = tweenMove.Get()) {
        // Taken before the target is overwritten: with a target z of 100, the move runs from 100
        // to 1000.
        const Vector3 end = move->m_TargetValue;
        move->m_OriginValue = end;
        move->m_TargetValue = end + Vector3(0, 0, 900);
        move->m_LimitTime = 2.8f;
        move->m_UseCurve = true;
        move->Play(false);
    }
}

void MiniGameAngelController::Reset() {
    StopAllCoroutines();
    m_CurrentSprite = 0;
}

// Drops this list's references only; a texture that m_CurrentList also holds stays loaded.
void MiniGameAngelController::ReleaseTexture(Frames& list) { list.clear(); }

void MiniGameAngelController::Update() {
    if (!m_IsPlay) return;
    const auto length = static_cast<int32_t>(m_CurrentList.size());
    // Worked out from elapsed time, not counted per Update, so a slow update skips frames instead
    // of slowing the animation.
    auto frame = static_cast<int32_t>(std::ceil((Time::realtimeSinceStartup() - m_StartTime) / m_SpritePlayTimeSpeed));
    if (frame >= length) {
        // At 10 frames, frame 23 wraps to 3. The length check avoids a remainder by zero; an empty
        // list completes at once, even when looping.
        if (m_IsLoop && length > 0) {
            frame %= length;
        } else {
            // Cleared before the listeners run, so an animation started by one of them keeps
            // playing.
            m_IsPlay = false;
            if (m_aniType != EAngelAnimationType::None) OnAnimationComplete.Invoke(NameOf(m_aniType));
            return;
        }
    }
    if (frame == m_CurrentSprite) return;
    m_CurrentSprite = frame;
    // Compared with >= because the exact release frame may be skipped; m_BeShooted then limits the
    // release to one per Begin.
    const bool releasing = (m_aniType == EAngelAnimationType::NormalShoot && frame >= NormalReleaseFrame) ||
                           (m_aniType == EAngelAnimationType::SqueezeShoot && frame >= SqueezeReleaseFrame);
    if (releasing && !m_BeShooted && OnAngelShoot) {
        m_BeShooted = true;
        // The release action may replace itself; call a copy.
        const Delegate<void()> release = OnAngelShoot;
        release();
    }
    if (GameObject* view = m_View.Get())
        if (Renderer* renderer = view->GetComponent<Renderer>())
            if (std::shared_ptr<Material> material = renderer->material())
                material->SetMainTexture(m_CurrentList[static_cast<size_t>(frame)]);
}

}  // namespace Korvane::Bingo::Common
