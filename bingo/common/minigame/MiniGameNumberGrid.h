#pragma once

#include "bingo/common/CustomTweenPositionMove.h"
#include "bingo/common/CustomTweenScale.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <vector>

namespace Korvane::Bingo::Common {

// One number cell of the mini game's card: flies in, pulses while idle, counts the arrows that
// strike it and hands out its landing points in order.
class MiniGameNumberGrid : public engine::Behaviour {
public:
    engine::Delegate<void()> FirstHittedAction;
    std::vector<engine::Ref<engine::GameObject>> m_HitPoints;
    engine::Ref<CustomTweenPositionMove> m_TweenMove;
    engine::Ref<CustomTweenScale> m_HittedTweenScale;
    int32_t cardNumber = -1;  // -1: an empty cell
    int32_t m_HitCount = 0;
    engine::Vector2 m_StartLocalPosition{1164, -741};
    engine::Ref<engine::TextMesh> m_NumText;
    engine::Ref<engine::GameObject> m_hittedTip;

    MiniGameNumberGrid() = default;
    MiniGameNumberGrid(const MiniGameNumberGrid& other);

    int32_t m_CardNumber() const { return cardNumber; }
    // Shows the number; a number of 0 or more activates the cell.
    void Setm_CardNumber(int32_t value);

    void Reset();
    void FindHitPoints();
    // The next landing point not yet taken, or null when all are used.
    engine::GameObject* GetHitPoints();
    void StartGridMove();
    void Hitted();
    void SwitchIdlePlay(bool isIdle);

protected:
    void Awake() override { Reset(); }
    void Start() override;

private:
    bool TipShown() const;
    void ShowTip(bool shown);
};

}  // namespace Korvane::Bingo::Common
