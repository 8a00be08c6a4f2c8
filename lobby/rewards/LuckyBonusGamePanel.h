#pragma once

#include "core/BaseEvent.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "lobby/rewards/LuckyGamePurchaseView.h"
#include "lobby/rewards/LuckyGameRemindView.h"
#include "lobby/rewards/LuckyWinnerView.h"
#include "lobby/rewards/SingleLuckyGameSelector.h"
#include "net/DataStruct/ServerCommonData.h"

#include <cstdint>
#include <map>
#include <vector>

// One pick of the lucky bonus, as the pick record keeps it.
struct SingleLuckyGameData {
    int32_t PosIdx = 0;
    int32_t ClickIdx = 0;
    int32_t JackpotType = 0;
};

// The lucky bonus board inside the time rewards panel: the player's picks play out the pattern the
// server fixed, three of a kind end the round, the rest is revealed and the win shown; the paid
// round is offered after the free one. Every delayed step runs on the board, so closing the panel
// cancels the ones still waiting.
class LuckyBonusGamePanel : public engine::Behaviour {
public:
    static constexpr const char* NORMAL = "Play_Normal";
    static constexpr const char* MONEY = "Play_Money";
    static constexpr const char* SHOWNORMAL = "Show_Normal";
    static constexpr const char* SHOWMONEY = "Show_Money";
    static constexpr const char* HIDE = "Hide";
    static constexpr const char* LuckyGameDatasTempKey = "LuckyGameDatasTempKey";
    static constexpr float FreeLeadIn = 4.8f;
    static constexpr float PaidLeadIn = 7.05f;
    static constexpr float RevealDelay = 1.5f;
    static constexpr float WinDelay = 4.5f;
    static constexpr float OfferDelay = 7.0f;

    engine::Ref<engine::Text> GrandText, MajorText, MinorText;
    engine::Ref<engine::Text> AddValue_GrandText, AddValue_MajorText, AddValue_MinorText;
    engine::Ref<::LuckyGameRemindView> LuckyGameRemindView;
    engine::Ref<::LuckyGamePurchaseView> LuckyGamePurchaseView;
    engine::Ref<::LuckyWinnerView> LuckyWinnerView;
    std::vector<engine::Ref<SingleLuckyGameSelector>> LuckyGameSelectors;
    engine::Ref<engine::Animator> ani_BG;
    std::map<int32_t, int32_t> CurJackpotCount;
    bool isPlayed = false;
    bool isPurchase = false;
    bool isGameEnd = false;

    LuckyBonusGamePanel() = default;
    LuckyBonusGamePanel(const LuckyBonusGamePanel& other);

    void Init();
    void Show();
    void OnLuckyGameStart(bool isPlayflow);
    engine::Coroutine StartGame(bool isPlayflow, bool withPurchase);
    void OnClickSelector(int32_t posIdx);
    void CheckIsGameEnd();
    void ShowOthers();
    void OnShowWin();
    void OnClickCollect();
    void OnRecovery();
    static void ResetRecoveryData();
    void ResetSelector();
    void OnClose();

    // The paid round (offer, purchase, start).
    void OnGetLuckyGameRewards(bool isPlayFlow);
    void OnLuckyGameWithPurchaseStart(bool isPlayflow);
    void OnLuckyGamePurchasesComplete(const Common::Event::EventParam& obj);
    void OnLuckyGameUnfinishedPurchase();
    void OnClickBuy();
    void OnLuckyGamePurchaseViewClickBuy() { OnClickBuy(); }
    void OnLuckyGameRemindViewClickBuy() { OnClickBuy(); }
    void OnLuckyGamePurchaseViewClickClose();
    void OnLuckyGameRemindViewClickClose();

    int32_t currentIdx() const { return _currentIdx; }
    static std::vector<SingleLuckyGameData> RecoveryData();

protected:
    void OnDestroy() override;

private:
    // The round the board plays: the paid one's pattern while `isPurchase`, else the free one's.
    const std::vector<int32_t>* Pattern() const;
    // The pattern's kind at `index`, or Idle past its end.
    int32_t KindAt(size_t index) const;
    static void SaveRecoveryData(const std::vector<SingleLuckyGameData>& picks);
    void RunOnBoard(engine::Coroutine routine);
    void After(float seconds, void (LuckyBonusGamePanel::*step)());
    static engine::Coroutine Delayed(engine::Ref<LuckyBonusGamePanel> board, float seconds,
                                     void (LuckyBonusGamePanel::*step)());
    void SendPurchase(const std::string& receipt, const std::string& signature, int32_t productIndex,
                      int32_t productType);
    void Fire(const char* trigger);

    int32_t _currentIdx = 0;
};
