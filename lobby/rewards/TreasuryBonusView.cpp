/*
 * Fills in the steps of TimeBonusView with the treasury's own events, amount, readiness test,
 * request and animation, reading what it needs from the TimeRewardsModule passed in.
 */
#include "lobby/rewards/TreasuryBonusView.h"

#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/TimeRewardsModule.h"

using Common::Event::EventTable::TimeRewardsUpdate;

TimeBonusView::Events TreasuryBonusView::BonusEvents() const {
    return {TimeRewardsUpdate::OnTreasuryRewardCollect, TimeRewardsUpdate::OnTreasuryRewardStatusChange,
            TimeRewardsUpdate::OnTreasuryRewardsCountDown};
}

// The state and its treasure bonus may each be absent; either gap gives 0 instead of a read
// through null.
int64_t TreasuryBonusView::BaseRewards(const TimeRewardsModule& module) const {
    return module.BingoTimelyState && module.BingoTimelyState->treasureBonus
               ? module.BingoTimelyState->treasureBonus->baseRewards
               : 0;
}

bool TreasuryBonusView::IsCanCollect(const TimeRewardsModule& module) const {
    return module.TreasuryBonusHandler.IsCanCollect();
}

engine::Coroutine TreasuryBonusView::Request(TimeRewardsModule& module, bool isWatchAds) {
    return module.GetTreasureBonus(isWatchAds);
}

void TreasuryBonusView::PlayCollect(const TimeRewardsModule& module) {
    if (!Anim_Treasure) return;
    // The two branches differ in type, so this binds a temporary copy, which lives until the
    // method returns.
    const auto& lucky = module.BingoTimelyState ? module.BingoTimelyState->luckyBonus : std::nullopt;
    // The chest's clip counts from the treasure before the one just collected.
    Anim_Treasure->SetFloat(COUNT, static_cast<float>((lucky ? lucky->currentTreasures : 0) - 2));
    // COUNT is set before the trigger so that the clip starts with it: 3 treasures give 1, no
    // lucky bonus gives -2.
    Anim_Treasure->SetTrigger(PLAY);
}

ENGINE_TYPE(TreasuryBonusView, "TreasuryBonusView") {
    type.Base<TimeBonusView>().Field("Anim_Treasure", &TreasuryBonusView::Anim_Treasure);
}
