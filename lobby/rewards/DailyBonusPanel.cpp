/*
 * Shows the daily bonus calendar and carries out its claim. Init fills the hidden panel from the
 * reward table and the bonus module's state, subscribes to the countdown events and suspends the
 * lobby; OnClose undoes the subscription and the suspension. The collect button and a finished
 * advert both lead to GetDailyReward, with claiming_ keeping the two routes from claiming at once.
 * That request runs on the WebService object rather than on the panel, so its later steps reach
 * the panel through a Ref that may have gone empty. OnClaimed then plays the reward effect, whose
 * callback credits the items and closes the panel.
 */
#include "lobby/rewards/DailyBonusPanel.h"

#include "app/GameCommonManager.h"
#include "app/LobbyCall.h"
#include "app/PlayerPrefsName.h"
#include "app/SystemStringSource.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/extensions/NumberExtension.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/GameModuleManager.h"
#include "data/models/ResourceManager.h"
#include "engine/object/WeakBind.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/CommonGetRewardFX.h"
#include "lobby/rewards/DailyBonusModule.h"
#include "lobby/rewards/RewardRequests.h"
#include "lobby/rewards/RewardVideos.h"
#include "net/DataStruct/RewardService.h"
#include "net/WebService.h"

using namespace Pellarine::Lobby::DataStruct;
using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::LobbyUpdate;
using LobbyViewSupport::Msg;

namespace {

// Turns an index outside the list into null, so callers can pass day - 1 unchecked. With no bonus
// module the day is 0, the index is -1 and the result is null.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].Get() : nullptr;
}

}  // namespace

// Fills the panel while it is hidden and shows it at the end, so half-built content is not seen.
// The parameter is written ::PopType because the panel's own member PopType hides the global type
// inside the class.
engine::Coroutine DailyBonusPanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    Hide();
    for (const auto& mark : GetRewardsSet) LobbyViewSupport::SetActive(mark, false);
    if (PanelTitle) PanelTitle->SetText(Msg(71));
    if (CollectBtnText) CollectBtnText->SetText(Msg(354));
    if (ConfrimBtnText) ConfrimBtnText->SetText(SystemStringSource::Get(1));
    for (size_t i = 0; i < DayText.size(); ++i) {
        if (!DayText[i]) continue;
        std::string label = StringExtension::ExCombineString(Msg(72), static_cast<int32_t>(i + 1));
        // The last label gets a plus sign: with seven labels, index 6 shows day 7 followed by "+".
        // The test uses the number of labels, not DaysOfCycle.
        if (i + 1 == DayText.size()) label += "+";
        DayText[i]->SetText(label);
    }
    // Checked once before the loop. Without the table each row stays null, and the day containers
    // are left empty.
    const bool hasBook = TableManager::ContainsTable("#login_reward");
    for (int32_t day = 1; day <= DailyBonusModule::DaysOfCycle; ++day) {
        engine::GameObject* container = At(ItemContainer, day - 1);
        if (!container) continue;
        // Icons left in the container go first, or a second Init would add to them. Counting down
        // keeps the remaining indices valid while children are removed.
        for (int32_t i = container->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(container->transform()->GetChild(i)->gameObject());
        const auto* row = hasBook ? CSSettingsV3::LoginReward()->Item(day) : nullptr;
        if (!row) continue;
        for (const auto& item : ResourceManager::GetResoureItemsFromServer(row->Rewards))
            if (item) item->AddIconObj(container->transform(), Json());
    }
    if (ReadyInText) ReadyInText->gameObject()->SetActive(false);
    // Needs the marks and labels above to be in place: it switches on the marks that the start of
    // Init switched off, according to the module's current state.
    DailyBounsStatus();
    AddEvent();
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_COLLECT_PANEL);
    // Paired with OnLobbyUnSuspend in OnClose, which must pass the same SuspendKey.
    GameCommonManager::Instance()->OnLobbySuspend(SuspendKey);
    co_return;
}

// Copies the module's day into _nowDay and redraws highlight, button and marks from it. Days count
// from 1 and the lists from 0, hence the - 1. Without a module the day is 0, so the highlight
// index is -1 and no day is marked.
void DailyBonusPanel::DailyBounsStatus() {
    const bool hasModule = GameModuleManager::Contains<DailyBonusModule>();
    const DailyBonusModule* module = hasModule ? &GameModuleManager::Get<DailyBonusModule>() : nullptr;
    _nowDay = module ? module->Day() : 0;
    const bool collected = module && module->GetStatus();
    LobbyViewSupport::ShowOnly(DaySelectSet, _nowDay - 1);
    LobbyViewSupport::ShowOnly(BtnStatus, collected ? 1 : 0);
    // Number of days to mark from the left. On day 3 before collecting it is 2, marking indices 0
    // and 1; after collecting it is 3, which adds index 2.
    const int32_t marked = _nowDay - 1 + (collected ? 1 : 0);
    for (size_t i = 0; i < GetRewardsSet.size(); ++i)
        LobbyViewSupport::SetActive(GetRewardsSet[i], static_cast<int32_t>(i) < marked);
}

void DailyBonusPanel::OnDailyBonusCountDown(const EventParam& obj) {
    const float* remaining = LobbyViewSupport::Arg<float>(obj, 0);
    if (!ReadyInText || !remaining) return;
    std::string text = Msg(357);
    // Replaces the three characters of the placeholder with the time; a message without it is
    // shown unchanged. The cast drops fractions, so 59.9 seconds count as 59.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, NumberExtension::ExFormatTimeHHMMSS(static_cast<int64_t>(*remaining)));
    ReadyInText->SetText(text);
    ReadyInText->gameObject()->SetActive(true);
}

void DailyBonusPanel::OnDailyBonusCountDownComplete(const EventParam&) {
    if (ReadyInText) ReadyInText->gameObject()->SetActive(false);
}

// claiming_ is set before the coroutine starts, so a second press sees it at once. GetDailyReward
// clears it when the request fails; after a success the panel closes instead.
void DailyBonusPanel::OnClickGetReward() {
    if (claiming_) return;
    claiming_ = true;
    CoroutineV2::Single(GetDailyReward(false))->Start(&Pellarine::Lobby::WebService::Instance());
}

void DailyBonusPanel::OnClickWatchAd() {
    if (claiming_) return;
    // claiming_ stays false while the video plays, so closing it early leaves the panel usable.
    // The weak bindings keep the video's callbacks from reaching a panel that is gone.
    RewardVideos::Play(RewardVideos::AdsType::DailyBonus, engine::WeakBind(this, &DailyBonusPanel::OnAdFinished),
                       engine::WeakBind(this, &DailyBonusPanel::OnAdClose));
}

void DailyBonusPanel::OnAdFinished() {
    // Checked again here because the video does not hold the flag: a plain claim may have started
    // since the press.
    if (claiming_) return;
    claiming_ = true;
    CoroutineV2::Single(GetDailyReward(true))->Start(&Pellarine::Lobby::WebService::Instance());
}

// Members are read only before the first wait. After it the code uses the local nowDay and the
// Ref, because the panel can be destroyed while the request is under way.
engine::Coroutine DailyBonusPanel::GetDailyReward(bool isWatchAds) {
    engine::Ref<DailyBonusPanel> panel(this);
    const int32_t nowDay = _nowDay;  // the panel may close before the reply
    RewardService_GetDailyReward_Request request;
    request.account = engine::PlayerPrefs::GetString(PlayerPrefsName::Account, "");
    request.watchADS = isWatchAds;
    auto call = LobbyCall<RewardService_GetDailyReward_Response>::Post("RewardService/GetDailyReward", request);
    while (!call->arrived) co_yield nullptr;
    if (!RewardRequests::Succeeded(call)) {
        // Frees the buttons for another try, if there is still a panel to try from.
        if (DailyBonusPanel* live = panel.Get()) live->claiming_ = false;
        co_return;
    }
    // The same flag drives the drawer's bonus state and DailyBonusPanelSetting, so clearing it
    // stops both from offering the bonus just claimed.
    Common::Data::CSGameConfig::SetDailyBounsPopFlag(false);
    OnClaimed(panel, call->reply.rewards.value_or(RewardFx::Rows{}));
    // Fetches the status anew, since the module still holds what it knew before the claim.
    if (GameModuleManager::Contains<DailyBonusModule>())
        CoroutineV2::StartCoroutine(GameModuleManager::Get<DailyBonusModule>().GetDailyBounsStatus());
    if (const auto& send = LobbyPanelHooks::Instance().sendDailyRewards) send(nowDay);
}

// Static, because there may be no panel left to call it on. The credit lambda keeps its own copy
// of the rewards and must run exactly once on either path: directly without a panel, otherwise
// through the effect.
void DailyBonusPanel::OnClaimed(engine::Ref<DailyBonusPanel> panel, RewardFx::Rows rewards) {
    DailyBonusPanel* live = panel.Get();
    // Credited when the coins land, or at once when the panel closed meanwhile.
    auto credit = [panel, rewards] {
        ResourceManager::AddResourceItemsFromServer(rewards);
        if (DailyBonusPanel* open = panel.Get()) open->OnClose();
    };
    if (!live) {
        credit();
        return;
    }
    // _nowDay is still the claimed day here, since the status request starts only after this
    // method returns. Day 4 gives index 3 in the position, container and mark lists.
    const int32_t today = live->_nowDay - 1;
    engine::Transform* start = At(live->DailyBonusPos, today);
    CommonGetRewardFX::addObject(At(live->ItemContainer, today));
    LobbyViewSupport::ShowOnly(live->BtnStatus, 1);
    // Marks the day without waiting for the new status. An index outside the list passes an empty
    // Ref instead of reading past the end.
    LobbyViewSupport::SetActive(today >= 0 && static_cast<size_t>(today) < live->GetRewardsSet.size()
                                    ? live->GetRewardsSet[static_cast<size_t>(today)]
                                    : engine::Ref<engine::GameObject>(),
                                true);
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), rewards, RewardFXType::CustomStartPos, start, std::move(credit),
                       {});
}

void DailyBonusPanel::AddEvent() {
    auto* lobby = EventManager::LobbyEvent();
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::OnDailyBonusCountDown,
                              EventCallback::Bind(this, &DailyBonusPanel::OnDailyBonusCountDown));
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::OnDailyBonusCountDownComplete,
                              EventCallback::Bind(this, &DailyBonusPanel::OnDailyBonusCountDownComplete));
}

// Must name the same events and methods as AddEvent: a listener added there but not here would
// outlive the panel.
void DailyBonusPanel::RemoveEvent() {
    auto* lobby = EventManager::LobbyEvent();
    LobbyViewSupport::Remove(lobby, LobbyUpdate::OnDailyBonusCountDown,
                             EventCallback::Bind(this, &DailyBonusPanel::OnDailyBonusCountDown));
    LobbyViewSupport::Remove(lobby, LobbyUpdate::OnDailyBonusCountDownComplete,
                             EventCallback::Bind(this, &DailyBonusPanel::OnDailyBonusCountDownComplete));
}

void DailyBonusPanel::OnClose() {
    GameCommonManager::Instance()->OnLobbyUnSuspend(SuspendKey);
    RemoveEvent();
    PanelBase::OnClose();
}

// Removes the listeners here too, for a panel destroyed without passing through OnClose.
void DailyBonusPanel::OnDestroy() {
    RemoveEvent();
    CoroutineV2::StopCoroutinesBy(this, true);
}

// Binds members to the names by which the engine finds them, so renaming a member does not rename
// its string. The cast on OnClose selects the overload without arguments.
ENGINE_TYPE(DailyBonusPanel, "DailyBonusPanel") {
    type.Base<PanelBase>()
        .Field("ItemContainer", &DailyBonusPanel::ItemContainer)
        .Field("DaySelectSet", &DailyBonusPanel::DaySelectSet)
        .Field("GetRewardsSet", &DailyBonusPanel::GetRewardsSet)
        .Field("BtnStatus", &DailyBonusPanel::BtnStatus)
        .Field("DailyBonusPos", &DailyBonusPanel::DailyBonusPos)
        .Field("PanelTitle", &DailyBonusPanel::PanelTitle)
        .Field("DayText", &DailyBonusPanel::DayText)
        .Field("ConfrimBtnText", &DailyBonusPanel::ConfrimBtnText)
        .Field("CollectBtnText", &DailyBonusPanel::CollectBtnText)
        .Field("ReadyInText", &DailyBonusPanel::ReadyInText)
        .Method("OnClickGetReward", &DailyBonusPanel::OnClickGetReward)
        .Method("OnClickWatchAd", &DailyBonusPanel::OnClickWatchAd)
        .Method("OnClickClose", &DailyBonusPanel::OnClickClose)
        .Method("OnClose", static_cast<void (DailyBonusPanel::*)()>(&DailyBonusPanel::OnClose));
}
