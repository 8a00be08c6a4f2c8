#pragma once

#include "bingo/base/INotification.h"
#include "bingo/common/client/views/IBonusGameManager.h"
#include "bingo/halvane/client/BonusRoundData.h"
#include "bingo/halvane/client/BonusState.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Bingo::Halvane {

class BonusBattleAnimController;
class BonusBattlePointcontainer;
class BonusGameControllerBase;

// Halvane's battle bonus, beside the base game: one bonus card's boxing battle of up to three
// levels, one boss each, on which the player picks points whose scores the server decided. Its
// views (m_Controllers) agree on the battle's progress through one BonusState and share one
// BonusRoundData; the manager hears every state last, reports the progress to the model and ends
// the card's battle at EndBonusGame.
class BonusGameManager : public engine::Behaviour, public Client::IBonusGameManager, public INotification {
public:
    BonusGameManager();
    BonusGameManager(const BonusGameManager& other);
    ~BonusGameManager() override;

    // IBonusGameManager
    void BeginPlayGround(int32_t iCardID, int32_t iAccumulationWon) override;
    // Puts the battle back at the level, open index, win and opened points the model kept.
    void RecoverToSomeRound(int32_t iRound) override;
    void SwitchBGM(bool on) override;
    int32_t CurrentRound() const override;
    void BonusSceneShown() override;
    std::string Describe() const override;
    // The points a tap picks now, by their position numbers.
    std::string taps() const override;
    // A pick while the points take one; the settlement board's touch once it prompts for it.
    std::string AwaitedMove() const override;

    void OnNotify(const Notification& notify) override;

    // Prepares the card's levels and starts its battle.
    void StartBonusGame();
    void RecoverToSomeRound(int32_t bossId, int32_t currentIndex, int32_t score, std::vector<int32_t> positions);
    EBonusState GetCurrentState() const { return m_BonusState.CurrentState(); }
    BonusRoundData& Data() { return m_Data; }
    const BonusRoundData& Data() const { return m_Data; }
    BonusState& State() { return m_BonusState; }
    int32_t iCurrentCardID() const { return m_iCurrentCardID; }
    bool IsPlaying() const { return m_IsPlaying; }

    // Scene values: the battle's views, told of each state in this order; the board and the
    // fighters the console reads.
    std::vector<engine::Ref<BonusGameControllerBase>> m_Controllers;
    engine::Ref<BonusBattlePointcontainer> m_Points;
    engine::Ref<BonusBattleAnimController> m_Fight;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnStateChanged(EBonusState state);

    BonusState m_BonusState;
    BonusRoundData m_Data;
    bool m_IsRecovering = false;
    bool m_IsPlaying = false;
    // The bonus scene showed before the previous battle had closed: it starts once it has.
    bool startPending_ = false;
    bool wired_ = false;
    int32_t m_iCurrentCardID = -1;
};

}  // namespace Korvane::Bingo::Halvane
