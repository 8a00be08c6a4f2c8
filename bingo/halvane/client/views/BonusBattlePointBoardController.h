#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class TextMesh;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The battle's score board: a throw-away tween counts it to each opened point's score in half a
// second, after which the next point's exchange may start.
class BonusBattlePointBoardController : public BonusGameControllerBase {
public:
    static constexpr float kCountTime = 0.5f;

    void OnChangeState(EBonusState currentState) override;
    void OnRecover() override;
    // Counts to the battle's win so far.
    void ChangeBoardScore();
    void ChangeBoardScore(int32_t score);

    // Scene values.
    engine::Ref<engine::TextMesh> m_OutMesh, bonusWin;

protected:
    void Start() override;

private:
    void Show(int32_t value);
    void Counted(int32_t score);

    // The value the labels last settled on.
    int32_t currentScore = 0;
};

// Digits grouped in thousands.
std::string GroupedNumber(int64_t value);

}  // namespace Korvane::Bingo::Halvane
