#pragma once

#include "core/BaseEvent.h"
#include "data/models/SystemSingleData.h"
#include "engine/object/Ref.h"
#include "lobby/rewards/PiggyBrokenView.h"
#include "lobby/rewards/PiggySalesView.h"
#include "lobby/rewards/RewardViews.h"
#include "net/DataStruct/RewardService.h"
#include "ui/core/PanelBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The piggy bank's two offers with their coins, prices and countdowns; a pig bought in the store is
// reported to the lobby server, which breaks it, and the broken pig's coins fly to the credit. A
// purchase the store finished while the panel was closed is sent when the panel next opens.
class PiggyBankPanel : public PanelBase {
public:
    enum class PiggyBankClientState : int32_t { UnderLevel = 0, CanPurchase = 1, Purchasing = 2, PurchaseDone = 3 };
    static constexpr const char* SuspendKey = "PiggyBankPanel";
    static constexpr float BrokenPigDelay = 3.0f;

    PiggyBankClientState CurrentState = PiggyBankClientState::UnderLevel;
    engine::Ref<engine::GameObject> CloseButton;
    engine::Ref<engine::Transform> RewardsPos;
    engine::Ref<::PiggySalesView> PiggySalesView;
    engine::Ref<::PiggyBrokenView> PiggyBrokenView;
    int32_t _price_unit = 0;

    PiggyBankPanel() = default;
    PiggyBankPanel(const PiggyBankPanel& other);

    PanelType Type() const override { return PanelType::PiggyBankPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    void OnClickBuySilverPigButton();
    void OnClickBuyGoldPigButton();
    void SetupState(const Pellarine::Lobby::DataStruct::RewardService_UpdatePiggyBankState_Response& data);
    void InitState00(const Pellarine::Lobby::DataStruct::RewardService_UpdatePiggyBankState_Response& data);
    void InitState01(const Pellarine::Lobby::DataStruct::RewardService_UpdatePiggyBankState_Response& data);
    void InitState02(const Pellarine::Lobby::DataStruct::RewardService_UpdatePiggyBankState_Response& data);
    void OnPiggyBankUnfinishedPurchase();
    void PlayCollectingMoney();
    void OnClose() override;

protected:
    void OnDestroy() override;

private:
    static void OfferPigsAgain();
    void OnPiggyBankStateResponse(const Common::Event::EventParam& obj);
    void OnPiggyBankPurchasesComplete(const Common::Event::EventParam& obj);
    void OnSilverPigCountDown(const Common::Event::EventParam& obj);
    void OnGoldPigCountDown(const Common::Event::EventParam& obj);
    void AddEvent();
    void RemoveEvent();
    void SendPurchase(std::string receipt, std::string signature, int32_t productIndex, int32_t productType);

    RewardViews::SuspendHold suspend_{SuspendKey};
};
