#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

// The message on the bonus side's big ball.
enum class eBigBallState : int32_t {
    NONE = -1,
    BeginPlay = 0,
    Description = 1,
    GoodLuck = 2,
    ThreeExtra = 3,
    TwoExtra = 4,
    OneExtra = 5,
    WellDone = 6,
};

// The bonus playfield as the bonus entry state drives it: one card's eight rounds at a time.
class IBonusGameManager {
public:
    virtual ~IBonusGameManager() = default;
    // Prepares the playfield for a card, with the win accumulated so far.
    virtual void BeginPlayGround(int32_t iCardID, int32_t iAccumulationWon) = 0;
    // Rebuilds an interrupted card at its round, from what the title's model kept of it.
    virtual void RecoverToSomeRound(int32_t iRound) = 0;
    virtual void SwitchBGM(bool on) = 0;
    // The flow has changed to the bonus scene: a card's first round starts its music.
    virtual void BonusSceneShown() {
        if (CurrentRound() == 0) SwitchBGM(true);
    }
    // True when a card's playfield is prepared once the card's bonus effect has ended, rather
    // than as the effect starts: the last card's result then stays up behind the closing door.
    virtual bool BeginsPlayGroundAfterCardEffect() const { return false; }
    // Rounds played on the current card, 0 before the first.
    virtual int32_t CurrentRound() const = 0;
    // The big ball's message; BeginPlay also shows the round-start button.
    virtual void SetBigBallState(eBigBallState) {}
    // Which of the play and extra-ball button objects show.
    virtual void ShowBonusButtons(bool /*play*/, bool /*extra*/) {}
    virtual void PlayButtonPressSound() {}
    // The card's bonus is over: music off, the manager disabled, the finish callback called.
    virtual void FinishBonusGame() {
        if (m_FinishBonusGameCB) m_FinishBonusGameCB();
    }

    // One line on where the bonus stands, for the console; empty when it has nothing to say.
    virtual std::string Describe() const { return {}; }
    // What the bonus scene's views show beneath that line (its card, its boards), one line each.
    virtual std::vector<std::string> ViewLines() const { return {}; }
    // What a tap on the bonus's own objects does now, for the console ("[3] tap PATH | ..."); empty
    // while none takes a tap.
    virtual std::string taps() const { return {}; }
    // What the bonus stands still for until the player acts ("the bonus pick"), for the console;
    // empty while it goes on by itself. Auto play does not act for the player in a bonus game.
    virtual std::string AwaitedMove() const { return {}; }

    // Raised when the round-start button is touched.
    engine::MulticastDelegate<void()> RoundStartOnClick;

    // Called when a card's bonus game has been played and its result closed.
    std::function<void()> m_FinishBonusGameCB;

    // The manager behind a bonus state's reference, or null.
    static IBonusGameManager* Of(engine::Component* component) { return dynamic_cast<IBonusGameManager*>(component); }
};

}  // namespace Korvane::Bingo::Client
