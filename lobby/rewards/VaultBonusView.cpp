/*
 * Supplies the steps of TimeBonusView for the vault; unlike the treasury it also overrides Acts,
 * which ties it to the module's current state.
 */
#include "lobby/rewards/VaultBonusView.h"

#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/TimeRewardsModule.h"

using Common::Event::EventTable::TimeRewardsUpdate;

TimeBonusView::Events VaultBonusView::BonusEvents() const {
    return {TimeRewardsUpdate::OnVaultRewardCollect, TimeRewardsUpdate::OnVaultRewardStatusChange,
            TimeRewardsUpdate::OnVaultRewardsCountDown};
}

// Gives 0 unless both the state and its vault bonus are present.
int64_t VaultBonusView::BaseRewards(const TimeRewardsModule& module) const {
    return module.BingoTimelyState && module.BingoTimelyState->vaultBonus
               ? module.BingoTimelyState->vaultBonus->baseRewards
               : 0;
}

bool VaultBonusView::IsCanCollect(const TimeRewardsModule& module) const {
    return module.VaultBonusHandler.IsCanCollect();
}

engine::Coroutine VaultBonusView::Request(TimeRewardsModule& module, bool isWatchAds) {
    return module.GetVaultBonus(isWatchAds);
}

// A condition apart from IsCanCollect: a vault whose handler says it is ready still gets false
// here while the module is in a state other than Idle.
bool VaultBonusView::Acts(const TimeRewardsModule& module) const {
    return module.GetCurState() == TimeRewardsModule::Idle;
}

void VaultBonusView::PlayCollect(const TimeRewardsModule&) {
    if (Anim_VaultBonus) Anim_VaultBonus->SetTrigger(COLLECT);
}

ENGINE_TYPE(VaultBonusView, "VaultBonusView") {
    type.Base<TimeBonusView>().Field("Anim_VaultBonus", &VaultBonusView::Anim_VaultBonus);
}
