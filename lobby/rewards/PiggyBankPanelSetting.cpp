/*
 * Decides whether the piggy bank panel may open: an Init pop needs a pig in state 2 or an
 * unfinished purchase; others always pass.
 */
#include "lobby/rewards/PiggyBankPanelSetting.h"

#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/RewardGates.h"

bool PiggyBankPanelSetting::CanShow(PopType popType, const engine::ObjectArray&) {
    if (popType != PopType::Init) return true;
    const auto* piggy = RewardGates::Module<PiggyBankModule>();
    if (!piggy) return false;
    return piggy->curGoldPigState == 2 || piggy->curSilverPigState == 2 || piggy->CheckUnfinishedPurchase();
}
