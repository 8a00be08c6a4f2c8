#pragma once

#include "bingo/common/client/ChangeSceneArg.h"
#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/views/IBonusGameManager.h"

#include <cstdint>
#include <vector>

namespace Korvane::Bingo::Client {

// A title's bonus entry: its cabinet lamps (hardware buttons only) and what it readies on the bonus
// side; the title's scene sets them on its controller ("bonusEntry").
struct BonusEntryRules {
    // The lamps the entry switches off, those it lights then (0 for none), and its own, which an
    // unlock lights again.
    int32_t lampsOff = 32;
    int32_t lampsOn = 12;
    int32_t lamps = 12;
    // The entry arms the bonus side's play button ("Button_Bonus_Play") and copies the base game's
    // win onto its board ("Number_Game_Win"); a bonus without them plays on its own.
    bool readiesPlayAndWin = true;
};

// Runs the bonus games a round has won, one card after the other: shows which card won, fades to
// the bonus side where the bonus game manager plays its eight rounds, fades back, and moves on to
// the settlement once the game server has confirmed the end of all bonus games.
class BonusEnter : public GameStateBase {
public:
    explicit BonusEnter(GameState iState) : GameStateBase(iState) { m_iButtonLightOption = 12; }
    // Leaves no handler of its own behind on views that outlive it.
    ~BonusEnter() override;

    void Enter() override;
    void Exit() override;
    void UpdateState() override {}
    void OnNotify(const Notification& notify) override;
    void ButtonClicked(ButtonMessage message) override;

    void ShowCardBonusEffectFinishHandler(const void* sender, const ShowCardBonusEffectArg& e);
    void FinishChangeSceneEventHandler(const void* sender, const ChangeSceneArg& e);
    void BonusFinish();

    bool NotOverBonusIdx() const;
    bool HasBonusGame() const;
    int32_t CurrentBonusCardID() const;
    int32_t iCurrentBonusIdx() const { return m_iCurrentBonusIdx; }
    int32_t iCurrentCardID() const { return m_iCurrentCardID; }

private:
    IBonusGameManager* Manager() const;
    void SetCurrentBonusIdx(int32_t index);
    void StartFresh();
    void Resume();
    void ResetBonusData();
    // The current card's playfield and its bonus win joining the accumulated win, once per card.
    void BeginCard();
    bool BeginsAfterCardEffect() const;
    void Unsubscribe();

    int32_t m_iCurrentBonusIdx = -1;
    int32_t m_iCurrentCardID = -1;
    std::vector<int32_t> m_ary_iPlayBonusCardIDSequence;
    // The card position whose playfield has been prepared, -1 before the first.
    int32_t begunIdx_ = -1;
    bool subscribed_ = false;
};

}  // namespace Korvane::Bingo::Client
