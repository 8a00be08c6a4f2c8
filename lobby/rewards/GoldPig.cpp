#include "lobby/rewards/GoldPig.h"

#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/PiggyBankPanel.h"
#include "lobby/rewards/RewardViews.h"

ENGINE_TYPE(GoldPig, "GoldPig") { type.Base<PigBase>(); }

std::optional<::SystemSingleData> GoldPig::SystemSingleData() const {
    return PiggyBankPanel::PigProduct(PiggyBankPanel::GoldPigNumber);
}

void GoldPig::OnClickBuyBtn() { Buy(PiggyBankPanel::GoldPigNumber); }

int32_t GoldPig::state() const {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    return module ? module->curGoldPigState : 0;
}

int32_t GoldPig::money() const {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    return module && module->ResultData && module->ResultData->piggyBankState
               ? module->ResultData->piggyBankState->goldPigCoin
               : 0;
}

float GoldPig::price() const {
    const std::optional<::SystemSingleData> product = SystemSingleData();
    return product ? product->Price : 0.0f;
}
