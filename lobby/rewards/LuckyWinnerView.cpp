/*
 * Shows the win of the round just played and hands out its rewards on collect. ShowWin and
 * OnClickCollect both read the round through CurrentRound, so the credit shown and the rewards
 * paid come from the same choice as long as the status does not change between them. The
 * collecting flag spans one showing: a press sets it, and ShowWin or Hide clears it.
 */
#include "lobby/rewards/LuckyWinnerView.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/NumberExtension.h"
#include "data/models/GameModuleManager.h"
#include "data/models/ResourceManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/TimeRewardsModule.h"

namespace {

// The round the module's status names: the paid one while it is under way, else the free one.
struct Round {
    // -1 stands for no kind won, and is also what an absent module or state yields.
    int32_t winType = -1;
    RewardFx::Rows rewards;
};

// Returns the rows by value, so they outlast later changes to the module's state. A paid status
// without paid data falls through to the free round.
Round CurrentRound() {
    if (!GameModuleManager::Contains<TimeRewardsModule>()) return {};
    const TimeRewardsModule& module = GameModuleManager::Get<TimeRewardsModule>();
    const auto& state = module.BingoTimelyState;
    if (!state) return {};
    if (module.GetCurState() == TimeRewardsModule::LuckyGameWithPurchserPlaying && state->luckyBonusWithAddValue)
        return {state->luckyBonusWithAddValue->GetWinType(),
                state->luckyBonusWithAddValue->rewards.value_or(RewardFx::Rows{})};
    if (state->luckyBonus)
        return {state->luckyBonus->GetWinType(), state->luckyBonus->rewards.value_or(RewardFx::Rows{})};
    return {};
}

}  // namespace

void LuckyWinnerView::ShowWin() {
    // The view is reused between rounds, so the title of an earlier win has to go first.
    for (const auto& title : JackpotTitles) LobbyViewSupport::SetActive(title, false);
    const Round round = CurrentRound();
    if (WinCredit) WinCredit->SetText(NumberExtension::ExFormatNumberWithComma(RewardFx::MoneyOf(round.rewards)));
    // With three titles, win types 0 to 2 light one; -1 or 3 lights none, and the credit is still
    // shown.
    if (round.winType >= 0 && static_cast<size_t>(round.winType) < JackpotTitles.size())
        LobbyViewSupport::SetActive(JackpotTitles[static_cast<size_t>(round.winType)], true);
    collecting_ = false;
    Show();
}

void LuckyWinnerView::Hide() {
    collecting_ = false;
    gameObject()->SetActive(false);
}

void LuckyWinnerView::OnClickCollect() {
    if (collecting_) return;
    collecting_ = true;
    // Fixed at the press, so a status change during the effect cannot swap the rewards being
    // credited.
    RewardFx::Rows rewards = CurrentRound().rewards;
    engine::Ref<LuckyWinnerView> view(this);
    auto scrollMoney = [view, rewards] {
        // Credited before the view is checked: the items are added even if the view is gone by
        // then, and only collectEvent needs it alive.
        ResourceManager::AddResourceItemsFromServer(rewards);
        if (LuckyWinnerView* live = view.Get(); live && live->collectEvent) live->collectEvent();
    };
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), rewards, RewardFXType::CustomStartPos,
                       WinCredit ? WinCredit->transform() : nullptr, std::move(scrollMoney), {});
}

ENGINE_TYPE(LuckyWinnerView, "LuckyWinnerView") {
    type.Base<engine::Behaviour>()
        .Field("JackpotTitles", &LuckyWinnerView::JackpotTitles)
        .Field("WinCredit", &LuckyWinnerView::WinCredit)
        .Method("OnClickCollect", &LuckyWinnerView::OnClickCollect);
}
