#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Random.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Common {
class CustomTweenPositionMove;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Halvane {

class BonusBattleCharacterLosePlayFall;
class BonusCharacter;
class Bonus_LightPointController;
class BonusBattleBoardController;
class BonusBattlePointcontainer;
class BonusBattlePointBoardController;

// The exchange of punches that shows each picked point: the point's score (over the bet) chooses
// a fixed sequence of the boxer's and the boss's moves; the last move lets the point open and
// sends its score flying to the board. A level's final point, after the fight board, ends in the
// boss's or the boxer's fall and asks for the level-up, the winner board or the settlement. A
// critical point's last punch waits for the critical-hit board's sound. The moves, the critical
// hit and the end of a level wait while the machine is locked.
class BonusBattleAnimController : public BonusGameControllerBase {
public:
    // After the critical-hit board's sound, before the last punch.
    static constexpr float kCriticalRest = 0.5f;
    static constexpr float kMoveTime = 0.85f;
    static constexpr float kLockRetry = 1.0f;
    static constexpr float kPoseTime = 1.5f;
    static constexpr float kRevealTime = 2.5f;
    static constexpr float kProvocativeTime = 5.0f;
    // The keys of a level's final point.
    static constexpr int32_t kDefeatKey = 999;
    static constexpr int32_t kLostKey = -1;

    void OnChangeState(EBonusState currentState) override;
    void OnRecover() override;
    // Takes the move table of the level.
    void SetAnimationName(int32_t bossID);
    bool HasMoves(int32_t key) const { return boxerMoves_ && boxerMoves_->contains(key); }
    const std::string& BoxerMove() const { return CurrentPlayAnimation; }
    const std::string& BossMove() const { return m_CurrentPlayingEnemyAnimation; }
    // Who is down at the end of a level: "boss", "boxer" or empty.
    const std::string& Fallen() const { return fallen_; }
    bool Exchanging() const { return phase_ != Phase::None; }
    bool FightBoardShowing() const { return phase_ == Phase::FightBoard; }
    bool CriticalHitShowing() const { return phase_ == Phase::Critical; }

    // Scene values.
    engine::Ref<engine::GameObject> m_MainCharacter;
    std::vector<engine::Ref<engine::GameObject>> m_EnemyObjects;
    engine::Ref<BonusBattlePointcontainer> m_Pointes;
    engine::Ref<BonusBattlePointBoardController> m_PointBoard;
    // The loser of the last final point, shaking and sinking.
    engine::Ref<BonusBattleCharacterLosePlayFall> m_LoseCharacter;
    // The template of the light that flies from the picked point to the boss.
    engine::Ref<engine::GameObject> m_LightObject;
    // The fight board before a level's last punches.
    engine::Ref<BonusBattleBoardController> m_BattleBoardController;
    // The critical-hit board, shown before a critical point's last punch.
    engine::Ref<Common::CustomTweenPositionMove> m_CriticleHitBoard;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Phase { None, Light, Head, Critical, CriticalRest, FightBoard, Move, LockWait, Pose, Reveal, Decide };
    void Go(Phase phase, float wait);
    void Step();
    void Move();
    void LaunchLight();
    void ScoreArrived();
    void BeginOutcome();
    void Decide();
    void BossPlayAnimation(const std::string& name);
    void BoxerPlay(const std::string& name);
    void SwitchBoss(bool isAllClose);
    void ShowCriticalHit();
    void HideCriticalHit();
    void ShowMove(engine::GameObject* fighter, const std::string& move);
    static BonusBattleCharacterLosePlayFall* Loser(engine::GameObject* fighter);

    using MoveTable = std::map<int32_t, std::vector<std::string>>;
    static const MoveTable& Table(int32_t bossID, bool boxer);
    // A key the table lacks has no moves.
    static const std::vector<std::string>& Moves(const MoveTable* table, int32_t key);

    // The boxer's and the boss's moves of the level, by the point's key.
    const MoveTable* boxerMoves_ = nullptr;
    const MoveTable* bossMoves_ = nullptr;
    engine::GameObject* m_CurrrentEnemyObj = nullptr;
    std::string CurrentPlayAnimation, m_CurrentPlayingEnemyAnimation, fallen_;
    EBonusState m_CurrentState = EBonusState::CloseingBonusGame;
    float m_CheckAnimationDic = 0.5f;
    float m_Speed = 1.0f;
    float m_IdleTime = 0;
    bool m_StartBattle = false;
    engine::Random random_{7};

    Phase phase_ = Phase::None;
    float wait_ = -1;
    engine::Ref<Bonus_LightPointController> light_;
    // The light made for the first pick, hidden when it lands and flown again by the next.
    engine::Ref<Bonus_LightPointController> spareLight_;
    // The boxer whose damage numbers tell this controller when they reach the board.
    engine::Ref<BonusCharacter> boundFighter_;
    bool lightLanded_ = false;
    bool fightBoardOver_ = false;
    int32_t battleIndex_ = 0, realScore_ = 0, key_ = 0;
    size_t move_ = 0;
};

}  // namespace Korvane::Bingo::Halvane
