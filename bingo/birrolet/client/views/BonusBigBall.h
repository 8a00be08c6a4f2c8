#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <cstdint>

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Korvane::Bingo::Birrolet {

// The large display of the number just drawn. It stays up, taking each new number, until the
// round ends or an expanding hit hides it; for an expanding hit it flies, shrinking to half, to
// the centre of the column that expands, and is put back hidden.
class BonusBigBall : public engine::Behaviour {
public:
    // An expanding ball's number is only taken: the ball stays as it was.
    void PlayBigBall(int32_t iNumber, bool bIsExpandingNumber);
    void ShowBigBall(bool bShow);
    // A world position; the flight is measured where the bonus scene stands now.
    void MovingToTargetPosition(const engine::Vector3& vTarget);
    bool IsCanBeFinishMoving() const { return m_IsCanBeFinishMoving; }
    // From the start of a flight until FinishMoving.
    bool IsMoving() const { return m_bPlay; }
    void FinishMoving();
    bool IsShown() const;
    // The last number taken, 0 before the first.
    int32_t Number() const { return number_; }

    // Scene values.
    engine::Ref<engine::SpriteRenderer> m_BallSprite;
    engine::Ref<engine::TextMesh> m_BallText;
    float MovingDuration = 0.1f;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_bPlay = false;
    bool m_IsCanBeFinishMoving = false;
    engine::Vector3 m_vTargetPosition, m_vOriPosition, m_vOriScale{1, 1, 1}, m_vTargetScale{0.5f, 0.5f, 0.5f};
    int32_t number_ = 0;
};

}  // namespace Korvane::Bingo::Birrolet
