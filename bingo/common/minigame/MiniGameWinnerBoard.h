#pragma once

#include "bingo/common/CustomTweenColor.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

#include <string>
#include <vector>

namespace Korvane::Bingo::Common {

// The win board: fades in and rolls the won amount up from its default.
class MiniGameWinnerBoard : public engine::Behaviour {
public:
    engine::Ref<CustomTweenColor> m_AllTarget;
    std::vector<engine::Ref<CustomTweenColor>> m_ShowWinnerBoard;
    engine::Ref<engine::ParticleSystem> m_WinnerParticle;
    engine::Ref<engine::TextMesh> m_WinnderMoneyText;
    int32_t m_DefaultMoney = 1000;

    MiniGameWinnerBoard() = default;
    MiniGameWinnerBoard(const MiniGameWinnerBoard& other) = default;

    void Reset();
    void PlayAllTarget();
    void PlayWinnerBoard();
    void SetWinnerModey(int32_t money);
    void PlayRolling(int32_t money, float rollingTime);
    // "0" for zero, else the "#,#" format.
    static std::string MoneyText(int64_t money);

protected:
    void Awake() override;

private:
    void SnapToStart(CustomTweenColor* tween);
};

}  // namespace Korvane::Bingo::Common
