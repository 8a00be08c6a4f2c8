/*
 * Adds the ratio of the paid to the free grand prize to the base offer, and opens it only when
 * both rounds' data are usable.
 */
#include "lobby/rewards/LuckyGamePurchaseView.h"

#include "core/extensions/StringExtension.h"
#include "data/models/GameModuleManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardRequests.h"
#include "lobby/rewards/TimeRewardsModule.h"

#include <string>

void LuckyGamePurchaseView::Show() {
    const auto* state = GameModuleManager::Contains<TimeRewardsModule>()
                            ? GameModuleManager::Get<TimeRewardsModule>().BingoTimelyState.get()
                            : nullptr;
    // The check on the free grand prize also guards the division below against zero.
    if (!state || !state->luckyBonus || !state->luckyBonusWithAddValue || state->luckyBonus->grand <= 0) {
        RewardRequests::DataError();
        return;
    }
    // Integer division drops the fraction before the scaling: 2,500,000 over 1,000,000 gives 2,
    // shown as 200 and not 250.
    const int64_t times = state->luckyBonusWithAddValue->grand / state->luckyBonus->grand;
    if (PossiblyWinPrecent) PossiblyWinPrecent->SetText(StringExtension::ExCombineString("+{1}%", times * 100));
    LuckyGameOfferView::Show();
}

ENGINE_TYPE(LuckyGamePurchaseView, "LuckyGamePurchaseView") {
    type.Base<LuckyGameOfferView>().Field("PossiblyWinPrecent", &LuckyGamePurchaseView::PossiblyWinPrecent);
}
