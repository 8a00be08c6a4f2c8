/*
 * Drives the piggy-bank panel from the server's state. Init subscribes to the piggy-bank channel,
 * requests the status and shows the panel once that request is over; the reply itself arrives as
 * an event, and SetupState closes the panel, offers the pigs or shows the broken one. CurrentState
 * guards the flow: a buy button works only in CanPurchase and moves it to Purchasing. A receipt,
 * new or left in the preferences, goes out through SendPurchase, and its reply comes back along
 * the same event. Closing undoes the subscriptions and the hold.
 */
#include "lobby/rewards/PiggyBankPanel.h"

#include "app/GameCommonManager.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "data/models/GameModuleManager.h"
#include "data/models/ResourceManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "lobby/rewards/GoldPig.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/RewardRequest.h"
#include "lobby/rewards/RewardViews.h"
#include "lobby/rewards/SilverPig.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

#include <memory>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::PiggyBankUpdate;
namespace DS = Pellarine::Lobby::DataStruct;
using Response = DS::RewardService_UpdatePiggyBankState_Response;
using LobbyViewSupport::Msg;

using RewardViews::SetActive;

ENGINE_TYPE(PiggyBankPanel, "PiggyBankPanel") {
    type.Base<PanelBase>()
        .Field("CloseButton", &PiggyBankPanel::CloseButton)
        .Field("RewardsPos", &PiggyBankPanel::RewardsPos)
        .Field("PiggySalesView", &PiggyBankPanel::PiggySalesView)
        .Field("PiggyBrokenView", &PiggyBankPanel::PiggyBrokenView)
        .Method("OnClickBuySilverPigButton", &PiggyBankPanel::OnClickBuySilverPigButton)
        .Method("OnClickBuyGoldPigButton", &PiggyBankPanel::OnClickBuyGoldPigButton)
        .Method("OnClose", static_cast<void (PiggyBankPanel::*)()>(&PiggyBankPanel::OnClose));
}

// Takes over the registered view references only; CurrentState, _price_unit and suspend_ are not
// copied from the other panel.
PiggyBankPanel::PiggyBankPanel(const PiggyBankPanel& other)
    : PanelBase(other),
      CloseButton(other.CloseButton),
      RewardsPos(other.RewardsPos),
      PiggySalesView(other.PiggySalesView),
      PiggyBrokenView(other.PiggyBrokenView) {}

// A purchase the store refused, or the player cancelled, lets the open panel offer both pigs again.
void PiggyBankPanel::OfferPigsAgain() {
    // The panel is looked up anew because it may have closed while the store was busy. Only
    // Purchasing is turned back, so a late refusal cannot undo PurchaseDone.
    SinglePanel* entry = PanelManager::Instance().Entry(PanelType::PiggyBankPanel);
    auto* panel = entry ? dynamic_cast<PiggyBankPanel*>(entry->Panel.Get()) : nullptr;
    if (panel && panel->CurrentState == PiggyBankClientState::Purchasing)
        panel->CurrentState = PiggyBankClientState::CanPurchase;
}

engine::Coroutine PiggyBankPanel::Init(::PopType popType, engine::ObjectArray) {
    // A weak hold on the panel for the wait below, during which it can be destroyed.
    engine::Ref<PiggyBankPanel> self(this);
    PopType = popType;
    Hide();
    CurrentState = PiggyBankClientState::UnderLevel;
    // Subscribed before the request, since the reply's event is raised while the request runs and
    // sets the panel up before it is shown.
    AddEvent();
    PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    if (!module) {
        OnClose();
        co_return;
    }
    // Opened with a pop type other than None, the panel goes on only if a pig is full or a
    // purchase is unfinished, judged by the module's last known states.
    if (popType != ::PopType::None && module->curGoldPigState != 2 && module->curSilverPigState != 2 &&
        !module->CheckUnfinishedPurchase()) {
        OnClose();
        co_return;
    }
    co_yield module->GetPiggyBankState();
    PiggyBankPanel* live = self.Get();
    // The reply can close the panel during the wait, as InitState00 does, and a closed panel must
    // not be shown or take the hold.
    if (!live || !PanelManager::Instance().Entry(PanelType::PiggyBankPanel)->IsActive) co_return;
    // Released in both OnClose and OnDestroy, whichever way the panel goes.
    live->suspend_.Hold();
    live->Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_SHOP_PANEL);
}

void PiggyBankPanel::OnPiggyBankStateResponse(const Common::Event::EventParam& obj) {
    // The type asked for has to be exactly the one PiggyBankModule wraps, a shared pointer to a
    // const reply; another payload is ignored.
    const auto* reply = obj && !obj->empty() ? (*obj)[0].TryAs<std::shared_ptr<const Response>>() : nullptr;
    if (reply && *reply) SetupState(**reply);
}

void PiggyBankPanel::SetupState(const Response& data) {
    if (!data.piggyBankState) return;
    engine::Log::Info("PiggyBankPanel",
                      engine::NetFormat::Format("<color=#00FFFF>[PiggyBankPanel]:Setup State=>{0}</color>",
                                                data.piggyBankState->state));
    // The state numbers and the method names part ways at the end: 3 leads to InitState02. Other
    // values leave the panel as it is.
    switch (data.piggyBankState->state) {
        case 0: InitState00(data); break;
        case 1: InitState01(data); break;
        case 3: InitState02(data); break;
        default: break;
    }
}

void PiggyBankPanel::InitState00(const Response&) {
    CurrentState = PiggyBankClientState::UnderLevel;
    OnClose();
}

void PiggyBankPanel::InitState01(const Response& data) {
    // Stored before the branch below, because resuming a purchase sends this unit straight away.
    _price_unit = data.price_unit;
    SetActive(CloseButton, false);
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    // A receipt still in the preferences is sent again instead of offering the pigs. Purchasing
    // blocks the buy buttons, and the close button stays hidden until a later reply brings the
    // offers back.
    if (module && module->CheckUnfinishedPurchase()) {
        CurrentState = PiggyBankClientState::Purchasing;
        if (::PiggySalesView* sales = PiggySalesView.Get()) sales->HideSalesPig();
        if (::PiggyBrokenView* broken = PiggyBrokenView.Get()) broken->ShowTempPig();
        OnPiggyBankUnfinishedPurchase();
        return;
    }
    CurrentState = PiggyBankClientState::CanPurchase;
    SetActive(CloseButton, true);
    if (::PiggySalesView* sales = PiggySalesView.Get()) sales->ShowSalesPig();
    if (::PiggyBrokenView* broken = PiggyBrokenView.Get()) broken->HideBrokenPig();
}

// The close button stays hidden here because the panel closes itself: after BrokenPigDelay the
// rewards fly in, and their callback calls OnClose.
void PiggyBankPanel::InitState02(const Response& data) {
    CurrentState = PiggyBankClientState::PurchaseDone;
    SetActive(CloseButton, false);
    if (::PiggySalesView* sales = PiggySalesView.Get()) sales->HideSalesPig();
    if (::PiggyBrokenView* broken = PiggyBrokenView.Get()) {
        broken->SetResultMoney(RewardFx::MoneyOf(data.piggyBankState->rewards.value_or(RewardFx::Rows{})));
        broken->ShowBrokenPig();
    }
    // The panel is passed as a parameter, not captured: the lambda object is gone after this
    // statement, while parameters are kept in the coroutine's own frame.
    StartCoroutine([](engine::Ref<PiggyBankPanel> panel) -> engine::Coroutine {
        co_yield engine::WaitForSeconds(BrokenPigDelay);
        if (PiggyBankPanel* live = panel.Get()) live->PlayCollectingMoney();
    }(engine::Ref<PiggyBankPanel>(this)));
}

void PiggyBankPanel::PlayCollectingMoney() {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    if (!module || !module->ResultData) return;
    // piggyBankState needs no check, as the module stores only replies that have it. Missing
    // rewards become an empty list.
    const RewardFx::Rows rewards = module->ResultData->piggyBankState->rewards.value_or(RewardFx::Rows{});
    engine::Ref<PiggyBankPanel> self(this);
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), rewards, RewardFXType::CustomStartPos, RewardsPos.Get(),
                       [self, rewards] {
                           // The rewards are added even if the panel has gone by now; only closing
                           // needs a live panel.
                           ResourceManager::AddResourceItemsFromServer(rewards);
                           if (PiggyBankPanel* live = self.Get()) live->OnClose();
                       },
                       {});
}

// A pig whose product the shop's tables lack cannot be bought: the offers stay open.
void PiggyBankPanel::OnClickBuySilverPigButton() {
    ::PiggySalesView* sales = PiggySalesView.Get();
    // The product is checked before the state changes because PigBase::Buy returns without running
    // refused when there is none, which would leave the panel in Purchasing.
    if (CurrentState != PiggyBankClientState::CanPurchase || !sales || !sales->silverPigView ||
        !sales->silverPigView->SystemSingleData())
        return;
    // Set before the purchase starts, so a second click is ignored and a refusal that comes at
    // once still finds Purchasing to turn back.
    CurrentState = PiggyBankClientState::Purchasing;
    sales->BuySilverPigSetting(&PiggyBankPanel::OfferPigsAgain);
}

void PiggyBankPanel::OnClickBuyGoldPigButton() {
    ::PiggySalesView* sales = PiggySalesView.Get();
    // The same guard as for the silver pig, on the gold pig's own product.
    if (CurrentState != PiggyBankClientState::CanPurchase || !sales || !sales->goldPigView ||
        !sales->goldPigView->SystemSingleData())
        return;
    CurrentState = PiggyBankClientState::Purchasing;
    sales->BuyGoldPigSetting(&PiggyBankPanel::OfferPigsAgain);
}

void PiggyBankPanel::OnPiggyBankPurchasesComplete(const Common::Event::EventParam& obj) {
    // The payload is positional: receipt, signature, product index, product type. A shorter one,
    // or one with another type in any of these places, sends nothing.
    if (!obj || obj->size() < 4) return;
    const auto* receipt = (*obj)[0].TryAs<std::string>();
    const auto* signature = (*obj)[1].TryAs<std::string>();
    const auto* index = (*obj)[2].TryAs<int32_t>();
    const auto* type = (*obj)[3].TryAs<int32_t>();
    if (receipt && signature && index && type) SendPurchase(*receipt, *signature, *index, *type);
}

void PiggyBankPanel::OnPiggyBankUnfinishedPurchase() {
    PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    if (!module) return;
    // Restores the pig that PigBase::Buy stored, since salePig does not survive a restart.
    module->salePig = PiggyBankModule::PiggyBankBreakTemp();
    SendPurchase(PiggyBankModule::PiggyBankReceiptTemp(), PiggyBankModule::PiggyBankSignatureTemp(),
                 PiggyBankModule::PiggyBankProductIndexTemp(), PiggyBankModule::PiggyBankProductTypeTemp());
}

// Shared by a fresh purchase and a resumed one, so it relies only on its arguments, the shop table
// and the unit from the last offer.
void PiggyBankPanel::SendPurchase(std::string receipt, std::string signature, int32_t productIndex,
                                  int32_t productType) {
    PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    if (!module) return;
    DS::RewardService_UpdatePiggyBankState_Request request;
    request.piggyBankState.emplace();
    request.piggyBankState->state = 2;
    request.receipt = std::move(receipt);
    request.signature = std::move(signature);
    request.productIndex = productIndex;
    request.productType = productType;
    // Stays 0 when the table or the product's row is missing; the receipt is sent all the same.
    float price = 0;
    if (TableManager::ContainsTable("#shop#system"))
        if (const auto* row = CSSettingsV3::Shop()->System()->Item(productIndex)) price = row->Price;
    // In single precision and cut toward zero: 4.99 at a unit of 100 is sent as 498.
    request.price = static_cast<int32_t>(price * static_cast<float>(_price_unit));
    request.price_unit = _price_unit;
    RewardRequest::StartBound(module->UpdatePiggyBankState(std::move(request)));
}

void PiggyBankPanel::OnSilverPigCountDown(const Common::Event::EventParam& obj) {
    // An event that yields no countdown, or a panel without its sales view, changes nothing.
    if (const auto countDown = RewardViews::CountDown(obj); countDown && PiggySalesView)
        PiggySalesView->SetSilverPigTimeText(countDown->first, countDown->second);
}

void PiggyBankPanel::OnGoldPigCountDown(const Common::Event::EventParam& obj) {
    if (const auto countDown = RewardViews::CountDown(obj); countDown && PiggySalesView)
        PiggySalesView->SetGoldPigTimeText(countDown->first, countDown->second);
}

void PiggyBankPanel::OnClose() {
    // Read first, so that the decision below does not depend on what closing does to the state.
    const bool done = CurrentState == PiggyBankClientState::PurchaseDone;
    // Unsubscribed before the status request below, so its reply does not set up a panel that is
    // closing.
    RemoveEvent();
    // Also ends a pending wait for PlayCollectingMoney.
    StopAllCoroutines();
    suspend_.Release();
    PanelBase::OnClose();
    // After a finished purchase the status is fetched again, because the command reply did not
    // raise the icon's event and the status reply does.
    if (done)
        if (PiggyBankModule* module = RewardViews::Module<PiggyBankModule>())
            RewardRequest::StartBound(module->GetPiggyBankState());
}

// Covers a panel destroyed without OnClose: the callbacks are bound to it, and the hold would
// otherwise stay.
void PiggyBankPanel::OnDestroy() {
    RemoveEvent();
    suspend_.Release();
}

// Each binding here needs its counterpart in RemoveEvent, with the same event and method, or it
// stays on the channel after the panel closes.
void PiggyBankPanel::AddEvent() {
    auto* channel = EventManager::PiggyBankEvent();
    if (!channel) return;
    channel->AddCallbackOnce(PiggyBankUpdate::OnPiggyBankStateResponse,
                             EventCallback::Bind(this, &PiggyBankPanel::OnPiggyBankStateResponse));
    channel->AddCallbackOnce(PiggyBankUpdate::OnPiggyBankPurchasesComplete,
                             EventCallback::Bind(this, &PiggyBankPanel::OnPiggyBankPurchasesComplete));
    channel->AddCallbackOnce(PiggyBankUpdate::OnSilverPigCountDown,
                             EventCallback::Bind(this, &PiggyBankPanel::OnSilverPigCountDown));
    channel->AddCallbackOnce(PiggyBankUpdate::OnGoldPigCountDown,
                             EventCallback::Bind(this, &PiggyBankPanel::OnGoldPigCountDown));
}

// Runs from OnClose and again from OnDestroy, so it has to cope with callbacks that are already
// removed.
void PiggyBankPanel::RemoveEvent() {
    auto* channel = EventManager::PiggyBankEvent();
    if (!channel) return;
    channel->RemoveCallback(PiggyBankUpdate::OnPiggyBankStateResponse,
                            EventCallback::Bind(this, &PiggyBankPanel::OnPiggyBankStateResponse));
    channel->RemoveCallback(PiggyBankUpdate::OnPiggyBankPurchasesComplete,
                            EventCallback::Bind(this, &PiggyBankPanel::OnPiggyBankPurchasesComplete));
    channel->RemoveCallback(PiggyBankUpdate::OnSilverPigCountDown,
                            EventCallback::Bind(this, &PiggyBankPanel::OnSilverPigCountDown));
    channel->RemoveCallback(PiggyBankUpdate::OnGoldPigCountDown,
                            EventCallback::Bind(this, &PiggyBankPanel::OnGoldPigCountDown));
}
