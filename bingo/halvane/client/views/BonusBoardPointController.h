#pragma once

#include "engine/object/Behaviour.h"

#include <cstdint>
#include <string>

class BonusRoundData;

namespace Korvane::Bingo::Halvane {

class BonusBattlePointcontainer;

// One point of a level's board, named "Points_{n}" with its position number n. A tap picks it.
class BonusBoardPointController : public engine::Behaviour {
public:
    enum class PointState : int32_t {
        Closeing = 0,
        OnSelect = 1,
        WaitOpening = 2,
        Opening = 3,
        Opened = 4,
        CannotSelete = 5,
        CannotSeleteAndShowScore = 6,
    };

    PointState CurrentPointState() const { return m_CurrentPointState; }
    void SetNextPointState(PointState state);
    void SetData(BonusRoundData* data, BonusBattlePointcontainer* container);
    void SetScore(int32_t score) { m_Score = score; }
    int32_t Score() const { return m_Score; }
    int32_t PositionIndex() const { return m_PositionIndex; }
    bool CanSelect() const { return m_CanSelect; }
    bool IsFinalBall() const { return m_IsFinalBall; }
    void SetFinalBall(bool final) { m_IsFinalBall = final; }
    // Its exchange is running.
    void WaitToOpen();
    // Its exchange has shown the last punch: it opens, and its score joins the win.
    void OpenPoint();
    void OnOutTouch() { m_CanSelect = false; }
    // Tapped: the board may take it as the next pick.
    void OnMouseUpAsButton();
    // For the console: "?" closed, "*" picked, its score once shown ("x" the end board of a score
    // below 1), "-" no longer pickable.
    std::string Look() const;

protected:
    void Awake() override;

private:
    void ChangeState();
    void AnimationComplete();

    BonusRoundData* m_Data = nullptr;
    BonusBattlePointcontainer* container_ = nullptr;
    PointState m_NextPointState = PointState::Closeing, m_CurrentPointState = PointState::Closeing;
    bool m_CanSelect = true, m_IsFinalBall = false;
    int32_t m_PositionIndex = 0;
    int32_t m_Score = 0;
};

}  // namespace Korvane::Bingo::Halvane
