/*
 * Shows the one-time sign-in reward, claims it from the server and closes by itself after the
 * payout. Init fills the labels and reveals the panel; a press of the button starts a coroutine
 * that posts the claim, plays the reward effect with the rows from the reply and waits before
 * closing. The coroutine is static and reaches the panel through a Ref that it tests after each
 * wait, so the claim does not depend on the panel staying open. The two sides share the claiming_
 * flag.
 */
#include "lobby/rewards/FbRewardsPanel.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/audio/CSAudio.h"
#include "core/extensions/NumberExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/CSGameConfig.h"
#include "data/models/ResourceManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/RewardRequest.h"
#include "net/DataStruct/RewardService.h"

#include <memory>

namespace DS = Pellarine::Lobby::DataStruct;
using LobbyViewSupport::Msg;

ENGINE_TYPE(FbRewardsPanel, "FbRewardsPanel") {
    type.Base<PanelBase>()
        .Field("InviteCoin", &FbRewardsPanel::InviteCoin)
        .Field("Title", &FbRewardsPanel::Title)
        .Field("Receive", &FbRewardsPanel::Receive)
        .Field("CollectFBBtnText", &FbRewardsPanel::CollectFBBtnText)
        .Method("OnClickGetRewards", &FbRewardsPanel::OnClickGetRewards)
        .Method("OnClose", static_cast<void (FbRewardsPanel::*)()>(&FbRewardsPanel::OnClose));
}

// The labels are written between Hide and Show, so the panel does not appear with unset text. The
// amount shown comes from the game config, while the amount credited comes from the server's
// reply.
engine::Coroutine FbRewardsPanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    Hide();
    if (InviteCoin)
        InviteCoin->SetText(NumberExtension::ExFormatNumberWithComma(Common::Data::CSGameConfig::FBFirstRewards));
    if (Title) Title->SetText(Msg(306));
    if (Receive) Receive->SetText(Msg(307));
    if (CollectFBBtnText) CollectFBBtnText->SetText(Msg(1203));
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_ADV_PANEL);
    co_return;
}

void FbRewardsPanel::OnClickGetRewards() {
    if (claiming_) return;
    // Raised before the coroutine starts, so a press that comes while the request is still being
    // prepared is already turned away.
    claiming_ = true;
    RewardRequest::StartBound(GetFaceBookFirstReward(engine::Ref<FbRewardsPanel>(this)));
}

engine::Coroutine FbRewardsPanel::GetFaceBookFirstReward(engine::Ref<FbRewardsPanel> panel) {
    auto reply = std::make_shared<std::optional<DS::RewardService_GetFBFirstReward_Response>>();
    co_yield RewardRequest::Post("RewardService/GetFBFirstReward", DS::RewardService_GetFBFirstReward_Request{}, reply);
    if (!RewardRequest::Succeeded(**reply)) {
        // A successful claim leaves the flag up until the panel closes; this is the one place that
        // lowers it.
        if (FbRewardsPanel* live = panel.Get()) live->claiming_ = false;
        co_return;
    }
    // A reply without rows counts as an empty list, and the effect and the timed close still run.
    const RewardFx::Rows rewards = (*reply)->rewards.value_or(RewardFx::Rows{});
    // The rows are credited in the callback given to the effect, not here. The lambda holds its
    // own copy of them, since it may run after this coroutine has ended.
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), RewardFx::firstAmount(rewards), RewardFXType::FBFirstReward,
                       [rewards] { ResourceManager::AddResourceItemsFromServer(rewards); });
    if (const auto& send = LobbyPanelHooks::Instance().sendVideoAds) send();
    co_yield engine::WaitForSeconds(CloseDelay);
    // The panel may have gone during the wait, so the Ref is read again and not kept from before.
    if (FbRewardsPanel* live = panel.Get()) live->OnClose();
}
