#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Random.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Coroutine;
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
// critical point's last punch waits for the critical-hit board's sound. A locked machine holds
// each move in 1 s steps (replaying what comes before the last punch) and the end of a level.
class BonusBattleAnimController : public BonusGameControllerBase {
public:
    static constexpr float kMoveTime = 0.85f;
    static constexpr float kLockRetry = 1.0f;
    static constexpr float kProvocativeTime = 5.0f;
    // The keys of a level's final point.
    static constexpr int32_t kDefeatKey = 999;
    static constexpr int32_t kLostKey = -1;

    void OnChangeState(EBonusState currentState) override;
    void OnRecover() override;
    // Takes the move table of the level.
    void SetAnimationName(int32_t bossID);
    // One picked point's exchange, started when its light has reached the boss.
    engine::Coroutine StartBattle();
    bool HasMoves(int32_t key) const { return boxerMoves_ && boxerMoves_->contains(key); }
    const std::string& BoxerMove() const { return CurrentPlayAnimation; }
    const std::string& BossMove() const { return m_CurrentPlayingEnemyAnimation; }
    // Who is down at the end of a level: "boss", "boxer" or empty.
    const std::string& Fallen() const { return fallen_; }
    // A point's exchange runs, from its light's launch to the routine's end.
    bool Exchanging() const { return m_StartBattle; }
    bool FightBoardShowing() const { return finalBoard_; }
    bool CriticalHitShowing() const { return criticalShowing_; }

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
    void LaunchLight();
    void LightArrived();
    void ScoreArrived();
    void BossPlayAnimation(const std::string& name);
    void BoxerPlay(const std::string& name);
    void SwitchBoss(bool isAllClose);
    void ShowCriticalHit();
    void HideCriticalHit();
    void ShowMove(engine::GameObject* fighter, const std::string& move);
    // Plays `name` on the fighter's animation; `shown` is the clip it shows now.
    static void PlayOn(engine::GameObject* fighter, const std::string& shown, const std::string& name);
    static bool Animating(engine::GameObject* fighter);
    // Every clip of the fighter's animation plays at `speed`.
    static void SetAnimationSpeed(engine::GameObject* fighter, float speed);
    static BonusBattleCharacterLosePlayFall* Loser(engine::GameObject* fighter);
    BonusCharacter* Boxer() const;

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
    int32_t m_TestStartCount = 0;
    engine::Random random_{7};

    // The light made for the first pick, hidden when it lands and flown again by the next.
    engine::Ref<Bonus_LightPointController> spareLight_;
    // The boxer whose damage numbers tell this controller when they reach the board.
    engine::Ref<BonusCharacter> boundFighter_;
    // The final fight board's show runs; the last punches wait for it.
    bool finalBoard_ = false;
    bool criticalShowing_ = false;
};

}  // namespace Korvane::Bingo::Halvane
