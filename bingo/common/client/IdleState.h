#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/net/DictionaryConvert.h"
#include "engine/loop/Coroutine.h"
#include "engine/reflect/Any.h"
#include "engine/reflect/Delegate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

// What a title's Idle does where the titles differ; the title's scene sets it on its controller
// ("idle").
struct IdleRules {
    // The buttons of the lower panel the entry arms while there is money and dims while there is
    // none; while auto play runs it leaves them as they are, unless entryArmsUnderAutoPlay.
    std::vector<std::string> entryButtons{"Button_AutoPlay", "Button_Play", "Button_Denom/Denom"};
    bool entryArmsUnderAutoPlay = false;
    // Without money the entry dims them; otherwise it leaves them as they are.
    bool entryDimsWithoutMoney = true;
};

// Between rounds: bet, cards and denomination change here, a play starts by hand or by auto play,
// and the lobby hears that the game is idle.
class IdleState : public GameStateBase {
public:
    // The lobby's upload of the last round's bet record; it calls back with whether it landed. By
    // default the lobby's own upload, run on the web service's routine owner so that it outlives
    // the scene; without a lobby to send it (its upload hook unset) there is nothing to send.
    using BetAmountUpload = std::function<void(std::function<void(bool ok)> done)>;
    static BetAmountUpload& LobbyBetAmountUpload();

    // Shown (20038) for a play refused below the title's minimum bet.
    static constexpr const char* kMinimumBetMessage = "Minimum bet P 1.00";
    // The game time a denomination change may wait for the server's confirmation.
    static constexpr float kDenomAnswerSeconds = 10.0f;

    explicit IdleState(GameState iState);
    ~IdleState() override;

    void Enter() override;
    void Exit() override;
    void UpdateState() override;
    void OnNotify(const Notification& notify) override;
    void ButtonClicked(ButtonMessage message) override;
    void Action(InputAction action) override;
    void SwitchButtonLight(bool bSwitch) override;

    void UnRegisterEvent();
    void levelUpdateComplete(const engine::ObjectArray& para);
    void AfterEnter();
    void AutoPlay() { ButtonClicked(ButtonMessage::Play); }
    void AutoPlayProcess();
    // The entry's lobby report and auto play's next round wait while the lobby suspends the game.
    bool bIsIdleReportHeld() const { return idleReportHeld_; }
    void AutoProcess();
    void AllStandBy();
    void ControlCashOutButtonLight();
    bool CheckCreditSufficient() const;

    bool bIsClean() const { return m_bIsClean; }
    void SetbIsClean(bool value) { m_bIsClean = value; }
    bool bAskAutoProcess() const { return m_bAskAutoProcess; }
    // A tap on Play would start a round: the entry has armed the buttons and no play or
    // denomination change is still waiting for the server's answer.
    bool bIsArmed() const;
    // The panel's choices count: no ticket out holds the state, the entry's bet-amount update is
    // done and no bill goes in.
    bool TakesButtons() const;
    const MessageDictionary& CreditRecord() const { return m_dic_CreditInfo; }

private:
    void ResetIdleTime();
    void WatchDenomChange();
    bool PlayAllowed() const;
    void RequestPlay(bool fromAutoButton);
    void UploadBetAmount();
    void ReportIdle();
    void RestorePlayButton() const;
    void PlayOn();
    void SendRecordFor20002();
    void UnDimSetUpButtons();
    const IdleRules& Rules() const;
    void EndAutoPlay();

    MessageDictionary m_dic_CreditInfo;
    // The title's entry buttons, boxed once: the entry sends them every round.
    engine::Any entryButtons_;
    bool m_bIsClean = true;
    bool m_bIsLock = false;
    float m_fIdleTime = 0;
    float denomWaited_ = 0;
    bool m_bHasDemo = false;
    bool m_bAskAutoProcess = false;
    bool m_isUpdateDone = true;
    bool uploadInFlight_ = false;
    bool idleReportHeld_ = false;
    // Names this state among the live ones, so a late upload answer finds it only while it lives.
    uint64_t ticket_ = 0;
    engine::Delegate<void(const engine::ObjectArray&)> levelUpComplete_;
};

}  // namespace Korvane::Bingo::Client
