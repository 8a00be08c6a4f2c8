/*
 * Shows the credits a purchase brought and pays the rewards when the player collects them. Init
 * checks the reward list and copies it into rewards_, from which OnClickAccept takes both the
 * figure and the payment. The reward effect gets one callback that credits the list and one that
 * closes the panel. Nothing here sets collecting_ back, so one panel pays at most once.
 */
#include "lobby/social/PurchaseCompletePanel.h"

#include "app/GameCommonManager.h"
#include "app/MainControl.h"
#include "app/SystemStringSource.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "data/models/ResourceManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"

#include <functional>

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

using RewardList = std::vector<std::vector<int64_t>>;

// The amount of the first reward is the figure shown, so a list without one is no reward list.
bool IsRewardList(const engine::ObjectArray& objs) {
    // The type is tested before the list is read. {{1, 7, 2000}} passes, while {{1, 7}} fails
    // because the amount is read from position 2.
    if (objs.empty() || !objs[0].Is<RewardList>()) return false;
    const RewardList& list = objs[0].As<RewardList>();
    return !list.empty() && list[0].size() >= 3;
}

}  // namespace

engine::Coroutine PurchaseCompletePanel::Init(::PopType popType, engine::ObjectArray objs) {
    PopType = popType;
    Hide();
    if (!IsRewardList(objs)) {
        engine::Log::Error("PurchaseCompletePanel", "the purchase-complete panel was opened without a reward list");
        // Without a MainControl only the log entry remains. The message ends with "(-4)" on a line
        // of its own.
        if (MainControl* root = MainControl::Instance())
            root->ForceLogout(SystemStringSource::Get(28) + "\n(" + std::to_string(-4) + ")");
        co_return;
    }
    rewards_ = objs[0].As<RewardList>();
    // "N0" groups the digits and drops decimals, so 1234567 shows as 1,234,567 where the comma is
    // the separator.
    if (CreditText) CreditText->SetText(engine::NetFormat::ToString(rewards_[0][2], "N0"));
    if (TitleText) TitleText->SetText(LobbyViewSupport::Msg(1307));
    if (CongratulationsText) CongratulationsText->SetText(LobbyViewSupport::Msg(1306));
    if (CollectBtnText) CollectBtnText->SetText(LobbyViewSupport::Msg(1203));
    // Raised while this panel is still hidden, before Show.
    EventManager::RaiseLobby(LobbyUpdate::CloseLobbyUI);
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_COLLECT_PANEL);
}

void PurchaseCompletePanel::OnClickAccept() {
    if (collecting_) return;
    collecting_ = true;
    // The first reward's amount flies; every reward lands with the coins, and the panel goes when
    // the effect ends.
    const RewardList rewards = rewards_;
    // The callback owns a copy of the list and does not touch the panel, so the rewards are
    // credited even if the panel is gone by then. The closing callback does need the panel and
    // checks that it still exists.
    std::function<void()> credit = [rewards] { ResourceManager::AddResourceItemsFromServer(rewards); };
    std::function<void()> finished = [panel = engine::Ref<PurchaseCompletePanel>(this)] {
        if (PurchaseCompletePanel* live = panel.Get()) live->OnClose();
    };
    // Falls back to 0 when no checked list was stored, instead of reading past the end.
    const int64_t amount = rewards_.empty() || rewards_[0].size() < 3 ? 0 : rewards_[0][2];
    LobbyPanelHooks::PlayRewardEffect(amount, RewardFXType::Mission, nullptr, std::move(credit), std::move(finished));
}

// Closing without collecting lifts the suspension too, but credits nothing.
void PurchaseCompletePanel::OnClose() {
    GameCommonManager::Instance()->OnLobbyUnSuspend(GameCommonManager::OnBuyingKey);
    PanelBase::OnClose();
}

ENGINE_TYPE(PurchaseCompletePanel, "PurchaseCompletePanel") {
    type.Base<PanelBase>()
        .Field("CreditText", &PurchaseCompletePanel::CreditText)
        .Field("TitleText", &PurchaseCompletePanel::TitleText)
        .Field("CongratulationsText", &PurchaseCompletePanel::CongratulationsText)
        .Field("CollectBtnText", &PurchaseCompletePanel::CollectBtnText)
        .Method("OnClickAccept", &PurchaseCompletePanel::OnClickAccept)
        .Method("OnClose", static_cast<void (PurchaseCompletePanel::*)()>(&PurchaseCompletePanel::OnClose));
}
