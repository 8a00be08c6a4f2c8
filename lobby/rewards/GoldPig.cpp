/*
 * Answers PigBase's calls for the pig numbered GoldPigNumber, reading the product and the
 * PiggyBankModule afresh at each call and keeping nothing itself.
 */
#include "lobby/rewards/GoldPig.h"

#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/RewardViews.h"

#include <utility>

ENGINE_TYPE(GoldPig, "GoldPig") { type.Base<PigBase>(); }

std::optional<::SystemSingleData> GoldPig::SystemSingleData() const { return PigProduct(GoldPigNumber); }

void GoldPig::OnClickBuyBtn(std::function<void()> refused) { Buy(GoldPigNumber, std::move(refused)); }

int32_t GoldPig::state() const {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    return module ? module->curGoldPigState : 0;
}

int32_t GoldPig::money() const {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    // The module, its reply and the piggy-bank record inside can each be absent; any gap reads as
    // 0 coins.
    return module && module->ResultData && module->ResultData->piggyBankState
               ? module->ResultData->piggyBankState->goldPigCoin
               : 0;
}

float GoldPig::price() const {
    const std::optional<::SystemSingleData> product = SystemSingleData();
    // 0 here also stands for a product that was not found.
    return product ? product->Price : 0.0f;
}
