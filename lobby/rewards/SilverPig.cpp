/*
 * Answers each question about the offer by reading the piggy-bank module or the product again, so
 * a new server reply shows at the next call. Looking up the product and buying go through PigBase
 * with SilverPigNumber.
 */
#include "lobby/rewards/SilverPig.h"

#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/RewardViews.h"

#include <utility>

ENGINE_TYPE(SilverPig, "SilverPig") { type.Base<PigBase>(); }

std::optional<::SystemSingleData> SilverPig::SystemSingleData() const { return PigProduct(SilverPigNumber); }

void SilverPig::OnClickBuyBtn(std::function<void()> refused) { Buy(SilverPigNumber, std::move(refused)); }

// Without the module this gives 0, which a caller cannot tell from a real state of 0.
int32_t SilverPig::state() const {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    return module ? module->curSilverPigState : 0;
}

int32_t SilverPig::money() const {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    return module && module->ResultData && module->ResultData->piggyBankState
               ? module->ResultData->piggyBankState->silverPigCoin
               : 0;
}

// An offer with no product is priced 0.
float SilverPig::price() const {
    const std::optional<::SystemSingleData> product = SystemSingleData();
    return product ? product->Price : 0.0f;
}
