/*
 * Shows the outcome of a deep-link claim. Init keeps the panel hidden, subscribes to the three
 * outcome events, suspends the lobby and starts the claim through DeepLinkModule. The event that
 * comes back decides what appears: the success group with the amount, the failure group with one
 * reason, or nothing because the panel closes. Collecting plays the reward effect, which credits
 * the items and then closes the panel.
 */
#include "lobby/rewards/DeepLinkRewardPanel.h"

#include "app/GameCommonManager.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/extensions/NumberExtension.h"
#include "data/models/GameModuleManager.h"
#include "data/models/ResourceManager.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/DeepLinkModule.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/RewardViews.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::DeepLinkUpdate;

using RewardViews::SetActive;
using RewardViews::SetText;

ENGINE_TYPE(DeepLinkRewardPanel, "DeepLinkRewardPanel") {
    type.Base<PanelBase>()
        .Field("SuccessGrp", &DeepLinkRewardPanel::SuccessGrp)
        .Field("CreditText", &DeepLinkRewardPanel::CreditText)
        .Field("CollectBtnText", &DeepLinkRewardPanel::CollectBtnText)
        .Field("FailGrp", &DeepLinkRewardPanel::FailGrp)
        .Field("Content", &DeepLinkRewardPanel::Content)
        .Field("ComfirmBtnText", &DeepLinkRewardPanel::ComfirmBtnText)
        .Method("OnCollectReward", &DeepLinkRewardPanel::OnCollectReward)
        .Method("OnClickConfrim", &DeepLinkRewardPanel::OnClickConfrim)
        .Method("OnClose", static_cast<void (DeepLinkRewardPanel::*)()>(&DeepLinkRewardPanel::OnClose));
}

engine::Coroutine DeepLinkRewardPanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    SetActive(FailGrp, false);
    SetActive(SuccessGrp, false);
    Hide();
    // Subscribed before the claim starts, because with nothing pending the module raises
    // OnDeepLinkDirectClose before StartCheckDeepLinkReward returns.
    if (auto* channel = EventManager::DeepLinkEvent()) {
        channel->AddCallbackOnce(DeepLinkUpdate::OnDeepLinkCollect,
                                 EventCallback::Bind(this, &DeepLinkRewardPanel::OnGetReward));
        channel->AddCallbackOnce(DeepLinkUpdate::OnDeepLinkClose,
                                 EventCallback::Bind(this, &DeepLinkRewardPanel::OnNoReward));
        channel->AddCallbackOnce(DeepLinkUpdate::OnDeepLinkDirectClose,
                                 EventCallback::Bind(this, &DeepLinkRewardPanel::OnDeepLinkDirectClose));
    }
    // Must come before the claim as well: a close raised during that call releases the hold, which
    // would otherwise be taken after the panel had closed.
    suspend_.Hold();
    // Without the module no outcome event would follow, so the panel closes itself instead of
    // waiting.
    if (GameModuleManager::Contains<DeepLinkModule>())
        GameModuleManager::Get<DeepLinkModule>().StartCheckDeepLinkReward();
    else
        OnClose();
    co_return;
}

void DeepLinkRewardPanel::OnGetReward(const Common::Event::EventParam& args) {
    // The payload is [verdict, rewards]. The size test guards position 1, and TryAs needs exactly
    // the vector type that the module puts there.
    const auto* paid = args && args->size() >= 2 ? (*args)[1].TryAs<std::vector<std::vector<int64_t>>>() : nullptr;
    if (!paid) return;
    // Kept for OnCollectReward, which runs later on a button press. The text shows only the first
    // amount, while collecting credits the whole list.
    rewards = *paid;
    if (CreditText) CreditText->SetText(NumberExtension::ExFormatNumberWithComma(RewardFx::firstAmount(rewards)));
    if (CollectBtnText) CollectBtnText->SetText(LobbyViewSupport::Msg(1203));
    SetActive(SuccessGrp, true);
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_COLLECT_PANEL);
}

void DeepLinkRewardPanel::OnNoReward(const Common::Event::EventParam& args) {
    // The link type comes from an optional function; when none is set, Attribution is assumed and
    // the reason is shown. Other link types close the panel without a message.
    const AttributionLinkType linkType = AppsFlyerLinkType ? AppsFlyerLinkType() : AttributionLinkType::Attribution;
    if (linkType != AttributionLinkType::Attribution) {
        OnClose();
        return;
    }
    for (const auto& content : Content) SetActive(content, false);
    if (ComfirmBtnText) ComfirmBtnText->SetText(LobbyViewSupport::Msg(84));
    const auto* given = args && !args->empty() ? (*args)[0].TryAs<DeepLinkRewardType>() : nullptr;
    // A payload without a verdict falls back to Success, which has no reason text: shown stays -1
    // and the failure group appears with each Content entry off.
    const DeepLinkRewardType verdict = given ? *given : DeepLinkRewardType::Success;
    int32_t shown = -1;
    switch (verdict) {
        case DeepLinkRewardType::Already: shown = 0; break;
        case DeepLinkRewardType::Expired: shown = 1; break;
        case DeepLinkRewardType::NoData: shown = 2; break;
        default: break;
    }
    // The index follows the order of Content: 0 already claimed, 1 expired, 2 no data. The bounds
    // test covers a list with fewer entries.
    if (shown >= 0 && static_cast<size_t>(shown) < Content.size()) SetActive(Content[static_cast<size_t>(shown)], true);
    SetActive(FailGrp, true);
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_COLLECT_PANEL);
}

void DeepLinkRewardPanel::OnDeepLinkDirectClose(const Common::Event::EventParam&) { OnClose(); }

void DeepLinkRewardPanel::OnCollectReward() {
    // The flag is not cleared again, so repeated presses cannot credit the reward twice while the
    // effect plays.
    if (collecting_) return;
    collecting_ = true;
    // The crediting callback owns this copy and does not touch the panel, so the items can be
    // credited even if the panel is gone. Closing does need the panel and is therefore bound
    // weakly.
    const std::vector<std::vector<int64_t>> paid = rewards;
    RewardFx::OnReward(
        LobbyViewSupport::NowCanvas(), RewardFx::firstAmount(paid), RewardFXType::Mission,
        [paid] { ResourceManager::AddResourceItemsFromServer(paid); },
        engine::WeakBind(this, &DeepLinkRewardPanel::OnClose));
}

void DeepLinkRewardPanel::OnClickConfrim() { OnClose(); }

// Releases the lobby and drops the listeners before the base class closes the panel, so a late
// outcome event cannot show it again.
void DeepLinkRewardPanel::OnClose() {
    suspend_.Release();
    RemoveEvent();
    PanelBase::OnClose();
}

// Repeats the cleanup for a panel destroyed without OnClose; otherwise the lobby would stay
// suspended and the channel would keep callbacks to a dead panel.
void DeepLinkRewardPanel::OnDestroy() {
    RemoveEvent();
    suspend_.Release();
}

// Must match the three subscriptions made in Init.
void DeepLinkRewardPanel::RemoveEvent() {
    auto* channel = EventManager::DeepLinkEvent();
    if (!channel) return;
    channel->RemoveCallback(DeepLinkUpdate::OnDeepLinkCollect,
                            EventCallback::Bind(this, &DeepLinkRewardPanel::OnGetReward));
    channel->RemoveCallback(DeepLinkUpdate::OnDeepLinkClose,
                            EventCallback::Bind(this, &DeepLinkRewardPanel::OnNoReward));
    channel->RemoveCallback(DeepLinkUpdate::OnDeepLinkDirectClose,
                            EventCallback::Bind(this, &DeepLinkRewardPanel::OnDeepLinkDirectClose));
}
