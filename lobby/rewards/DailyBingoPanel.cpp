/*
 * Lays out one of five screens from a server reply and sends the player's clicks back as moves. A
 * reply arrives through a lobby event, SetupState picks the layout by the server's state number,
 * and CurrentState then decides which click handlers act. Moves pass through Move, which uses
 * moving_ to let one run at a time, and run on the web service so that they outlast the panel.
 * Delayed animation steps run on the panel instead and end with it.
 */
#include "lobby/rewards/DailyBingoPanel.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/extensions/NumberExtension.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/CSGameConfig.h"
#include "data/models/GameModuleManager.h"
#include "data/models/ResourceManager.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "lobby/rewards/FeatureProducts.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/RewardGates.h"
#include "lobby/rewards/RewardVideos.h"
#include "net/WebService.h"

#include <string>
#include <utility>

using Common::Data::CSGameConfig;
using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::LobbyUpdate;
using LobbyViewSupport::Msg;

namespace {

// State numbers the moves carry to the server: 2 draws the free ball, 4 collects it, 1 leaves the
// red ball's offer and 6 reports its purchase. Replies use another set, 0, 1, 3, 5 and 7, so a 1
// sent and a 1 received mean different things.
constexpr int32_t kFreeDraw = 2, kCollect = 4, kLeaveOffer = 1, kBought = 6;

DailyBingoModule* Module() { return RewardGates::Module<DailyBingoModule>(); }

DailyBingoModule::Request MoveTo(int32_t state) {
    DailyBingoModule::Request request;
    RewardRecords::DailyBingoState move;
    move.state = state;
    request.dailyBingoState = move;
    return request;
}

RewardFx::Rows RewardsOf(const DailyBingoModule::Response& data) {
    return data.dailyBingoState ? data.dailyBingoState->rewards.value_or(RewardFx::Rows{}) : RewardFx::Rows{};
}

// Takes its arguments by value because the coroutine frame has to keep them through the wait,
// after the caller's own are gone.
engine::Coroutine Later(float seconds, std::function<void()> step) {
    co_yield engine::WaitForSeconds(seconds);
    step();
}

}  // namespace

void DailyBingoPanel::Fire(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

// Runs the step on the panel's coroutines, so OnClose cancels it through StopAllCoroutines. The
// Ref is tested after the wait, which is why steps may capture a bare panel pointer: they are not
// entered once the panel is gone.
void DailyBingoPanel::After(float seconds, std::function<void()> step) {
    const engine::Ref<DailyBingoPanel> panel(this);
    StartCoroutine(Later(seconds, [panel, step = std::move(step)] {
        if (panel) step();
    }));
}

// Stays hidden until the state request has ended, so that a reply is laid out before the panel
// appears. AddEvent has to come before the request, as the reply reaches SetupState through the
// event. Show follows even when no reply came.
engine::Coroutine DailyBingoPanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    Hide();
    CurrentState = Begin;
    SwitchRemindPanel(false);
    AddEvent();
    if (DailyBingoModule* module = Module()) {
        engine::CoroutineHandle asking =
            CoroutineV2::Single(module->GetDailyBingoState())->Start(&Pellarine::Lobby::WebService::Instance());
        while (asking.IsRunning()) co_yield nullptr;
    }
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_COLLECT_PANEL);
}

// A missing second argument counts as false, which lays the reply out without the draw animations;
// a missing or null reply is ignored.
void DailyBingoPanel::OnDailyBingoStateResponse(const EventParam& obj) {
    const auto* reply = LobbyViewSupport::Arg<std::shared_ptr<const DailyBingoModule::Response>>(obj, 0);
    const bool* isPlayflow = LobbyViewSupport::Arg<bool>(obj, 1);
    if (reply && *reply) SetupState(**reply, isPlayflow && *isPlayflow);
}

// The InitState suffix is the screen's index in StataPanels, not the server's number: state 3 goes
// to InitState01 and screen 1, state 0 to InitState02 and screen 2. Other values leave the present
// screen as it is.
void DailyBingoPanel::SetupState(const DailyBingoModule::Response& data, bool isPlayflow) {
    if (!data.dailyBingoState) return;
    switch (data.dailyBingoState->state) {
        case 0: InitState02(data); break;
        case 1: InitState00(data); break;
        case 3: InitState01(data, isPlayflow); break;
        case 5: InitState03(data, isPlayflow); break;
        case 7: InitState04(data, isPlayflow); break;
        default: break;
    }
}

// Over for today: Wait matches none of the draw, collect and buy handlers, so those clicks do
// nothing.
void DailyBingoPanel::InitState02(const DailyBingoModule::Response& data) {
    LobbyViewSupport::SetActive(CloseButton, true);
    // Hidden until the next countdown event, which writes a new time and turns the text on again.
    if (CountDownText) CountDownText->gameObject()->SetActive(false);
    CurrentState = Wait;
    SwitchState(2);
    Fire(Ball01_Animation, IDLE);
    SetBaseRewardsText(data.dailyBingoState->baseReward);
}

void DailyBingoPanel::InitState00(const DailyBingoModule::Response& data) {
    LobbyViewSupport::SetActive(CloseButton, false);
    CurrentState = Begin;
    SwitchState(0);
    Fire(Ball01_Animation, IDLE);
    ShowTotals(data);
}

void DailyBingoPanel::ShowTotals(const DailyBingoModule::Response& data) {
    SetBaseRewardsText(data.dailyBingoState->baseReward);
    SetTotalBonusText(RewardFx::MoneyOf(RewardsOf(data)));
}

// The drawn ball is an index into both the values and the background sprites: with values 2, 5, 10
// and ball 1, the balls show 5 on sprite 1.
void DailyBingoPanel::ShowBall(const DailyBingoModule::Response& data) {
    // The module let in only a ball that names one of the values.
    const RewardRecords::DailyBingoState& state = *data.dailyBingoState;
    SetBallsInfo((*state.weightPara)[static_cast<size_t>(state.bingoBall)], state.bingoBall);
}

// In the animated case the ball shows at once and hides at 4 s, the totals change at 5 s and
// screen 1 comes on at 8.5 s, all timed from the reply and not from the step before. CurrentState
// is already Played during the animation.
void DailyBingoPanel::InitState01(const DailyBingoModule::Response& data, bool isPlayflow) {
    LobbyViewSupport::SetActive(CloseButton, false);
    CurrentState = Played;
    ShowBall(data);
    // Shared copy for the step at 5 s, since the referenced reply need not live beyond this call.
    const auto copy = std::make_shared<DailyBingoModule::Response>(data);
    if (isPlayflow) {
        Fire(Ball01_Animation, PLAYSHOW);
        After(4, [this] { Fire(Ball01_Animation, PLAYHIDE); });
        After(5, [this, copy] { ShowTotals(*copy); });
        After(8.5f, [this] { SwitchState(1); });
    } else {
        After(0.1f, [this] { Fire(Ball01_Animation, RESULT); });
        SwitchState(1);
        ShowTotals(data);
    }
}

// Offers the red ball. When the reply answers the player's own collect, the free ball's rewards
// fly first and the offer follows; otherwise the offer appears at once, and a purchase the server
// has not settled is sent again.
void DailyBingoPanel::InitState03(const DailyBingoModule::Response& data, bool isPlayflow) {
    CurrentState = Purchase;
    const std::optional<float> price = FeatureProducts::Price(FeatureProducts::DailyBingoLayoutRow);
    const std::string buy =
        StringExtension::ExCombineString(Msg(1510), price ? engine::NetFormat::ToString(*price, "G") : "");
    if (BuyButton) BuyButton->SetText(buy);
    if (RemindBuyButton) RemindBuyButton->SetText(buy);
    // The prize named in the reminder is the base reward times the last ball value: 1000 with
    // values 2, 5, 10 gives 10,000. Without values it is 0.
    const auto& values = data.dailyBingoState->weightPara;
    const int64_t prize = values && !values->empty() ? data.dailyBingoState->baseReward * values->back() : 0;
    if (RemindMoneyText) RemindMoneyText->SetText(NumberExtension::ExFormatNumberWithComma(prize));
    const int64_t base = data.dailyBingoState->baseReward;
    // Holds the base reward by value because the animated path runs this after the reply may be
    // gone.
    auto layOut = [this, base] {
        SwitchState(3);
        SwitchRemindPanel(false);
        SetBaseRewardsText(base);
        SetTotalBonusText(0);
    };
    if (isPlayflow) {
        const RewardFx::Rows rewards = RewardsOf(data);
        const engine::Ref<DailyBingoPanel> panel(this);
        // The credit comes before the panel test, so the rewards are added even if the panel has
        // gone by then. The animations at 1.8 s and the layout at 2.7 s both count from this
        // callback.
        auto scrollMoney = [panel, rewards, layOut] {
            ResourceManager::AddResourceItemsFromServer(rewards);
            DailyBingoPanel* live = panel.Get();
            if (!live) return;
            live->After(1.8f, [live] {
                Fire(live->BGAnimation, PLAYSHOW);
                Fire(live->Ball02_Animation, START);
            });
            live->After(2.7f, layOut);
            LobbyViewSupport::SetActive(live->CloseButton, true);
        };
        RewardFx::OnReward(LobbyViewSupport::NowCanvas(), rewards, RewardFXType::CustomStartPos,
                           RewardsPos ? RewardsPos->transform() : nullptr, std::move(scrollMoney), {});
        return;
    }
    After(0.1f, [this] {
        Fire(BGAnimation, MONEY);
        Fire(Ball02_Animation, IDLE);
    });
    Fire(TotalRewardsNum_Animation, NORMAL);
    layOut();
    LobbyViewSupport::SetActive(CloseButton, true);
    // Purchasing is set before the stored receipt goes out, so the buy click and
    // OnDailyBingoPurchasesComplete, which both need Purchase, do nothing meanwhile.
    if (const DailyBingoModule* module = Module(); module && module->CheckUnfinishedPurchase()) {
        CurrentState = Purchasing;
        OnDailyBingoTempReceiptPurchases();
    }
}

// Follows the timeline of InitState01 with the second ball animator and screen 4. The reward is
// not credited here; that waits for OnPurchasesCompleteClickCollect.
void DailyBingoPanel::InitState04(const DailyBingoModule::Response& data, bool isPlayflow) {
    CurrentState = PurchaseDone;
    ShowBall(data);
    const auto copy = std::make_shared<DailyBingoModule::Response>(data);
    if (isPlayflow) {
        LobbyViewSupport::SetActive(CloseButton, false);
        Fire(Ball02_Animation, PLAYSHOW);
        After(4, [this] { Fire(Ball02_Animation, PLAYHIDE); });
        After(5, [this, copy] {
            SwitchRemindPanel(false);
            ShowTotals(*copy);
        });
        After(8.5f, [this] { SwitchState(4); });
    } else {
        SwitchState(4);
        SwitchRemindPanel(false);
        ShowTotals(data);
    }
}

// Clears moving_ when the move's coroutine ends, whatever its outcome. It is static and holds a
// Ref because the panel may be gone before the move is done.
engine::Coroutine DailyBingoPanel::Moving(engine::Ref<DailyBingoPanel> panel, engine::Coroutine move) {
    co_yield std::move(move);
    if (DailyBingoPanel* live = panel.Get()) live->moving_ = false;
}

// A request made while another move is out is dropped, not queued. The flag is set before the
// coroutine starts, so a second click in the same frame is refused too.
void DailyBingoPanel::Move(DailyBingoModule::Request request, bool isCloseRemind) {
    DailyBingoModule* module = Module();
    if (!module || moving_) return;
    moving_ = true;
    CoroutineV2::Single(
        Moving(engine::Ref<DailyBingoPanel>(this), module->UpdateDailyBingoState(std::move(request), isCloseRemind)))
        ->Start(&Pellarine::Lobby::WebService::Instance());
}

// CurrentState is still Begin while the move is out, so it is moving_ that stops a double click.
void DailyBingoPanel::OnClickPlay() {
    if (CurrentState == Begin) Move(MoveTo(kFreeDraw));
}

void DailyBingoPanel::OnPlayCompleteClickCollect() {
    if (CurrentState == Played) GetRewards(false);
}

// The state is tested again when the video ends, because a reply may have moved the panel on while
// it played.
void DailyBingoPanel::OnClickWatcheAds() {
    if (CurrentState != Played) return;
    RewardVideos::Play(RewardVideos::AdsType::DailyBingo,
                       engine::WeakBind(this,
                                        [](DailyBingoPanel& panel) {
                                            if (panel.CurrentState == Played) panel.GetRewards(true);
                                        }),
                       {});
}

void DailyBingoPanel::GetRewards(bool isWatchAds) {
    DailyBingoModule::Request request = MoveTo(kCollect);
    request.watchAds = isWatchAds;
    Move(std::move(request));
}

void DailyBingoPanel::OnClickBuyAndPlay() {
    if (CurrentState != Purchase) return;
    // The purchase manager reports the receipt with LobbyUpdate.OnDailyBingoPurchasesComplete; a
    // purchase not made leaves the red ball on offer.
    FeatureProducts::Buy(FeatureProducts::DailyBingoLayoutRow, ::BuyingType::DailyBonus, {});
}

// The move runs on the web service, so the OnClose that follows does not cancel it. The panel
// closes even if Move refuses the request.
void DailyBingoPanel::OnClickRemindPanelClose() {
    Move(MoveTo(kLeaveOffer), true);
    SwitchRemindPanel(false);
    OnClose();
}

void DailyBingoPanel::SendPurchase(const std::string& receipt, const std::string& signature, int32_t productIndex,
                                   int32_t productType) {
    DailyBingoModule::Request request = MoveTo(kBought);
    request.receipt = receipt;
    request.signature = signature;
    request.productIndex = productIndex;
    request.productType = productType;
    request.price = FeatureProducts::SystemSheetPrice(productIndex);
    SwitchRemindPanel(false);
    Move(std::move(request));
}

// Acts only while the offer stands; an event whose purchase cannot be read sends nothing.
void DailyBingoPanel::OnDailyBingoPurchasesComplete(const EventParam& obj) {
    if (CurrentState != Purchase) return;
    if (const auto purchase = FeatureProducts::ReadPurchase(obj, "DailyBingoPanel"))
        SendPurchase(purchase->receipt, purchase->signature, purchase->productIndex, purchase->productType);
}

void DailyBingoPanel::OnDailyBingoTempReceiptPurchases() {
    SendPurchase(CSGameConfig::DailyBingoReceiptTemp(), CSGameConfig::DailyBingoSignatureTemp(),
                 CSGameConfig::DailyBingoProductIndexTemp(), CSGameConfig::DailyBingoProductTypeTemp());
}

void DailyBingoPanel::OnPurchasesCompleteClickCollect() {
    const DailyBingoModule* module = Module();
    if (CurrentState != PurchaseDone || !module || !module->ResultData || moving_) return;
    moving_ = true;  // collected once; the server paid the red ball with its draw
    PlayRewardAndClose(RewardsOf(*module->ResultData), true);
}

// Repeats the timeline of InitState04 without a reply: the ball values, totals and CurrentState
// keep what they had.
void DailyBingoPanel::TestPlayRedBingo() {
    LobbyViewSupport::SetActive(CloseButton, false);
    Fire(Ball02_Animation, PLAYSHOW);
    After(4, [this] { Fire(Ball02_Animation, PLAYHIDE); });
    After(5, [this] { SwitchRemindPanel(false); });
    After(8.5f, [this] { SwitchState(4); });
}

void DailyBingoPanel::TestOnPurchasesCompleteClickCollect() {
    const DailyBingoModule* module = Module();
    PlayRewardAndClose(module && module->ResultData ? RewardsOf(*module->ResultData) : RewardFx::Rows{}, false);
}

// The credit does not depend on the panel still being there, so it precedes the test. Closing
// comes last in the delayed step, since OnClose stops the panel's coroutines.
void DailyBingoPanel::PlayRewardAndClose(const RewardFx::Rows& rewards, bool credit) {
    const engine::Ref<DailyBingoPanel> panel(this);
    auto scrollMoney = [panel, rewards, credit] {
        if (credit) ResourceManager::AddResourceItemsFromServer(rewards);
        DailyBingoPanel* live = panel.Get();
        if (!live) return;
        Fire(live->BGAnimation, MONEY);
        live->After(1.5f, [live] {
            live->SwitchRemindPanel(false);
            live->OnClose();
        });
    };
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), rewards, RewardFXType::CustomStartPos,
                       RewardsPos ? RewardsPos->transform() : nullptr, std::move(scrollMoney), {});
}

// Fractions of a second are cut, not rounded: 3725.8 is shown as 3725, that is 1 hour, 2 minutes
// and 5 seconds.
void DailyBingoPanel::OnDailyBingoCountDown(const EventParam& obj) {
    const float* remaining = LobbyViewSupport::Arg<float>(obj, 0);
    if (!CountDownText || !remaining) return;
    CountDownText->gameObject()->SetActive(true);
    CountDownText->SetText(StringExtension::ExCombineString(
        Msg(1507), NumberExtension::ExFormatTimeHHMMSS(static_cast<int64_t>(*remaining))));
}

// An id that matches no screen turns all of them off.
void DailyBingoPanel::SwitchState(int32_t id) {
    for (size_t i = 0; i < StataPanels.size(); ++i)
        LobbyViewSupport::SetActive(StataPanels[i], static_cast<int32_t>(i) == id);
}

// A bgType with no sprite keeps the current backgrounds, while the numbers are still written.
void DailyBingoPanel::SetBallsInfo(int32_t num, int32_t bgType) {
    const std::shared_ptr<engine::Sprite> sprite = bgType >= 0 && static_cast<size_t>(bgType) < Balls_Bg_Sprites.size()
                                                       ? Balls_Bg_Sprites[static_cast<size_t>(bgType)]
                                                       : nullptr;
    for (const auto& image : Balls_Bg)
        if (image && sprite) image->SetSprite(sprite);
    for (const auto& text : Balls_Nums)
        if (text) text->SetText(std::to_string(num));
}

// The sound plays on opening only and needs at least three clips, because RemindClip is index 2;
// with fewer the reminder opens silently.
void DailyBingoPanel::SwitchRemindPanel(bool isActive) {
    LobbyViewSupport::SetActive(LeaveRemind, isActive);
    if (BuyPanelTitle) BuyPanelTitle->SetEnabled(isActive);
    if (!isActive) return;
    Tools::AudioManager* sound = AudioManager.Get();
    if (sound && RemindClip < sound->AudioClips().size()) sound->Play(sound->AudioClips()[RemindClip]);
}

void DailyBingoPanel::SetBaseRewardsText(int64_t value) {
    if (BaseRewards) BaseRewards->SetText(NumberExtension::ExFormatNumberWithComma(value));
}

void DailyBingoPanel::SetTotalBonusText(int64_t value) {
    if (TotalBonus) TotalBonus->SetText(NumberExtension::ExFormatNumberWithComma(value));
}

// RemoveEvent names the same pairs, so a handler added here must be added there too, or it stays
// hooked after closing.
void DailyBingoPanel::AddEvent() {
    auto* lobby = EventManager::LobbyEvent();
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::OnDailyBingoStateResponse,
                              EventCallback::Bind(this, &DailyBingoPanel::OnDailyBingoStateResponse));
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::OnDailyBingoCountDown,
                              EventCallback::Bind(this, &DailyBingoPanel::OnDailyBingoCountDown));
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::OnDailyBingoPurchasesComplete,
                              EventCallback::Bind(this, &DailyBingoPanel::OnDailyBingoPurchasesComplete));
}

void DailyBingoPanel::RemoveEvent() {
    auto* lobby = EventManager::LobbyEvent();
    LobbyViewSupport::Remove(lobby, LobbyUpdate::OnDailyBingoStateResponse,
                             EventCallback::Bind(this, &DailyBingoPanel::OnDailyBingoStateResponse));
    LobbyViewSupport::Remove(lobby, LobbyUpdate::OnDailyBingoCountDown,
                             EventCallback::Bind(this, &DailyBingoPanel::OnDailyBingoCountDown));
    LobbyViewSupport::Remove(lobby, LobbyUpdate::OnDailyBingoPurchasesComplete,
                             EventCallback::Bind(this, &DailyBingoPanel::OnDailyBingoPurchasesComplete));
}

// Unhooks first, so the reply to the new request is not laid out on a closing panel. That request
// runs on the web service, beyond the reach of StopAllCoroutines, and refreshes the stored reply
// that CanShow reads.
void DailyBingoPanel::OnClose() {
    RemoveEvent();
    StopAllCoroutines();
    if (DailyBingoModule* module = Module())
        CoroutineV2::Single(module->GetDailyBingoState())->Start(&Pellarine::Lobby::WebService::Instance());
    PanelBase::OnClose();
}

void DailyBingoPanel::OnDestroy() { RemoveEvent(); }

// The strings are the names by which reflection knows these members, so changing one breaks
// whatever refers to it by name. The cast selects the OnClose that takes no arguments.
ENGINE_TYPE(DailyBingoPanel, "DailyBingoPanel") {
    type.Base<PanelBase>()
        .Field("StataPanels", &DailyBingoPanel::StataPanels)
        .Field("BaseRewards", &DailyBingoPanel::BaseRewards)
        .Field("TotalBonus", &DailyBingoPanel::TotalBonus)
        .Field("BGAnimation", &DailyBingoPanel::BGAnimation)
        .Field("Ball01_Animation", &DailyBingoPanel::Ball01_Animation)
        .Field("Ball02_Animation", &DailyBingoPanel::Ball02_Animation)
        .Field("TotalRewardsNum_Animation", &DailyBingoPanel::TotalRewardsNum_Animation)
        .Field("Balls_Bg_Sprites", &DailyBingoPanel::Balls_Bg_Sprites)
        .Field("Balls_Bg", &DailyBingoPanel::Balls_Bg)
        .Field("Balls_Nums", &DailyBingoPanel::Balls_Nums)
        .Field("CloseButton", &DailyBingoPanel::CloseButton)
        .Field("RewardsPos", &DailyBingoPanel::RewardsPos)
        .Field("AudioManager", &DailyBingoPanel::AudioManager)
        .Field("CountDownText", &DailyBingoPanel::CountDownText)
        .Field("RemindMoneyText", &DailyBingoPanel::RemindMoneyText)
        .Field("LeaveRemind", &DailyBingoPanel::LeaveRemind)
        .Field("BuyPanelTitle", &DailyBingoPanel::BuyPanelTitle)
        .Field("BuyButton", &DailyBingoPanel::BuyButton)
        .Field("RemindBuyButton", &DailyBingoPanel::RemindBuyButton)
        .Method("OnClickPlay", &DailyBingoPanel::OnClickPlay)
        .Method("OnPlayCompleteClickCollect", &DailyBingoPanel::OnPlayCompleteClickCollect)
        .Method("OnClickWatcheAds", &DailyBingoPanel::OnClickWatcheAds)
        .Method("OnClickBuyAndPlay", &DailyBingoPanel::OnClickBuyAndPlay)
        .Method("OnClickCloseBuy", &DailyBingoPanel::OnClickCloseBuy)
        .Method("OnClickRemindPanelClose", &DailyBingoPanel::OnClickRemindPanelClose)
        .Method("OnPurchasesCompleteClickCollect", &DailyBingoPanel::OnPurchasesCompleteClickCollect)
        .Method("TestOpenBuyPanel", &DailyBingoPanel::TestOpenBuyPanel)
        .Method("TestCloseBuyPanel", &DailyBingoPanel::TestCloseBuyPanel)
        .Method("TestPlayRedBingo", &DailyBingoPanel::TestPlayRedBingo)
        .Method("TestOnPurchasesCompleteClickCollect", &DailyBingoPanel::TestOnPurchasesCompleteClickCollect)
        .Method("OnClose", static_cast<void (DailyBingoPanel::*)()>(&DailyBingoPanel::OnClose));
}
