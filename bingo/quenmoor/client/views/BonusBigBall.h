#pragma once

#include "bingo/common/client/views/IBonusGameManager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Client {}

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's bonus game is played on the shared client flow.
using namespace Client;

// The large ball in the middle of the bonus side: presents each number and carries the message
// board of the bonus phases.
class BonusBigBall : public engine::Behaviour {
public:
    void PlayBigBall(int32_t iNumber, bool bAnimate, bool bIsSqueeze);
    void SetBigBallState(eBigBallState eState);
    void ShowBigBall(bool bShow);
    bool CheckFinishPlayingShowBall(const std::function<void()>& onMoveOver);
    void SetAllBonusTMPDisable();
    eBigBallState CurrentState() const { return m_eCurrentState; }
    // The number on the ball's face, 0 before the first.
    int32_t Number() const { return number_; }

    // Scene values. The face takes the colour of its number's column.
    engine::Ref<engine::SpriteRenderer> m_BallSprite;
    engine::Ref<engine::TextMesh> m_BallText;
    engine::Ref<engine::GameObject> m_MsgBoard;
    engine::Ref<engine::GameObject> BonusPlayButton;
    std::vector<engine::Ref<engine::GameObject>> m_TMP;
    // The ring round the ball: its look for the dealt balls and for the extra-ball picks, and the
    // frame that lights it ("RingFrameNormal", "RingFrameExtraLight").
    engine::Ref<engine::SpriteRenderer> BallRingSprite;
    std::string NormalBallRingName;
    std::string ExtraBallRingName;
    engine::Ref<engine::GameObject> BallRingFrame;
    float m_WaitTimeValue = 0.5f;
    std::shared_ptr<engine::AudioClip> m_SquintBallSound;

private:
    void ShowRing(const std::string& spriteName, const char* frameClip);

    eBigBallState m_eCurrentState = eBigBallState::NONE;
    double m_StartWaitTime = 0;
    bool m_IsSqueeze = false;
    int32_t number_ = 0;
};

}  // namespace Korvane::Bingo::Quenmoor
