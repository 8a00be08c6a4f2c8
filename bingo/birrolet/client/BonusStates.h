#pragma once

#include "bingo/common/client/BonusIdleProtocol.h"
#include "bingo/common/client/GameStateBase.h"

#include <cstdint>

namespace Korvane::Bingo::Birrolet {

class BonusGameManager;

// The three states of the bonus scene's own machine. The manager drives them each frame while it
// is enabled, the machine is unlocked and the bonus scene is current; they reach the manager only.
class BonusStateBase : public Client::GameStateBase {
public:
    BonusStateBase(Client::GameState state, BonusGameManager& manager) : GameStateBase(state), manager_(&manager) {}

protected:
    BonusGameManager* manager_;
};

// Waits for the player to start the card's bonus game: the hint shows for a second after the
// scene change, then five idle seconds post the idle notice once.
class BonusIdleState : public BonusStateBase {
public:
    static constexpr float kHintTime = 1.0f;

    using BonusStateBase::BonusStateBase;
    void Enter() override;
    void Exit() override;
    void UpdateState() override;
    void PlayBonus();
    // The start button's click action, set on entering: it starts the bonus once.
    void StartButtonClicked();
    // The hint goes after kHintTime; the bonus can then be started by Play or ExtraBall.
    void PlayBonusHint();
    // The idle count, armed at once (a card resumed at its first round).
    void SendIdleProtocal();
    bool IsShowedBonusHint() const { return m_IsShowedBonusHint; }

private:
    bool m_IsShowedBonusHint = false;
    bool m_IsSendIdleProtocal = false;
    float hintLeft_ = -1;
    Client::BonusIdleProtocol idle_;
};

// The eight rounds through the child steps.
class BonusPlayState : public BonusStateBase {
public:
    enum class eChildPlayState : int32_t {
        BEGIN = 0,
        NORMAL = 1,
        PLAYCENTER = 2,
        OVERROUND = 3,
        TOFINISH = 4,
        FINISH = 5
    };
    // The steps of one expanding ball's sequence; the last two are never set.
    enum class eHitCenterStep : int32_t {
        Show_The_Burning_Ball = 0,
        Goto_Center = 1,
        Play_Center = 2,
        Special_Center_CheckTime = 3,
        Special_Center_Finish = 4
    };
    static constexpr float kBufferTime = 1.0f;
    static constexpr float kRoundIntervalTime = 2.5f;

    using BonusStateBase::BonusStateBase;
    void Enter() override;
    void UpdateState() override;
    eChildPlayState ChildState() const { return m_iCurrentChildState; }
    eHitCenterStep CenterStep() const { return m_eCenterStep; }
    // The round's number goes to the model; rounds 1 to 7 are recorded on the server.
    void SaveBonusGameDataAndSendServer();

private:
    void Go(eChildPlayState step);
    void RunCenterEffectState();
    // The sequence is over or cannot go on: the balls run again.
    void BackToNormal();
    eChildPlayState m_iCurrentChildState = eChildPlayState::BEGIN;
    float m_fCurrentTime = 0;
    bool m_bIsPlayCenterEffect = false;
    bool m_isSpecialHitCenter = false;
    eHitCenterStep m_eCenterStep = eHitCenterStep::Show_The_Burning_Ball;
};

// Shows the card's result until the player taps or presses Play or ExtraBall.
class BonusFinishState : public BonusStateBase {
public:
    using BonusStateBase::BonusStateBase;
    void Enter() override;
    void Exit() override;
    void UpdateState() override;
    void Action(Client::InputAction action) override;

private:
    void Close();
    Client::BonusIdleProtocol idle_;
};

// The bonus game's leaving state: no machine registers it, so it stands for no state of its own,
// and every operation does nothing.
class BonusExit : public Client::GameStateBase {
public:
    BonusExit() : GameStateBase(Client::GameState::None) {}
    void Enter() override {}
    void Exit() override {}
    void UpdateState() override {}
    void OnNotify(const Notification&) override {}
    void ButtonClicked(Client::ButtonMessage) override {}
    void Action(Client::InputAction) override {}
};

}  // namespace Korvane::Bingo::Birrolet
