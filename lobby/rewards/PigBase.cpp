/*
 * Fills one pig's view and starts its purchase. A derived pig supplies state, coins, price and
 * product through virtual getters, and SetPiggyState pushes the first three into the view.
 * PigProduct turns a pig number into a store product through the shop tables, and Buy records
 * which pig is being sold before the product goes to the store.
 */
#include "lobby/rewards/PigBase.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/NumberExtension.h"
#include "core/extensions/StringExtension.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/models/ShopData.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "lobby/rewards/FeatureProducts.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/RewardViews.h"

#include <utility>

ENGINE_TYPE(PigBase, "PigBase") {
    type.Base<engine::Behaviour>()
        .Field("piggyState", &PigBase::piggyState)
        .Field("moneyText", &PigBase::moneyText)
        .Field("timeText", &PigBase::timeText)
        .Field("costText", &PigBase::costText);
}

// Every look is hidden first, so a state outside 0 to 2, or one with no entry in piggyState, shows
// none: state 2 with two looks leaves both hidden.
void PigBase::SetPiggyState() {
    for (const auto& look : piggyState) RewardViews::SetActive(look, false);
    SetMoneyText(money());
    SetCostText(price());
    const int32_t current = state();
    if (current >= 0 && current <= 2 && static_cast<size_t>(current) < piggyState.size())
        RewardViews::SetActive(piggyState[static_cast<size_t>(current)], true);
}

void PigBase::SetMoneyText(int32_t money) {
    RewardViews::SetText(moneyText, NumberExtension::ExFormatNumberWithComma(money));
}

void PigBase::SetCostText(float price) {
    RewardViews::SetText(costText, StringExtension::ExCombineString(LobbyViewSupport::Msg(1563),
                                                                    engine::NetFormat::ToString(price, "G")));
}

void PigBase::SetTimeText(const std::string& time, bool lessADay) {
    RewardViews::SetText(timeText, TimeText(time, lessADay));
}

void PigBase::Show() {
    if (gameObject()) gameObject()->SetActive(true);
}

void PigBase::Hide() {
    if (gameObject()) gameObject()->SetActive(false);
}

std::string PigBase::TimeText(const std::string& time, bool lessADay) {
    return StringExtension::ExCombineString(LobbyViewSupport::Msg(lessADay ? 1565 : 1564), time);
}

std::optional<::SystemSingleData> PigBase::PigProduct(int32_t pig) {
    if (!TableManager::ContainsTable("#shop#layout") || !TableManager::ContainsTable("#shop#system"))
        return std::nullopt;
    const auto* layout = CSSettingsV3::Shop()->Layout()->Item(pig == GoldPigNumber ? 5 : 4);
    const std::optional<int32_t> number = layout ? layout->Data.ExactIntValue() : std::nullopt;
    if (!number) return std::nullopt;
    const int32_t position = *number;
    if (GameDatasManager::Contains<Common::Data::ShopData>()) {
        // Positions count from 1, so 3 reads list[2]. Without loaded shop data, or past the list's
        // end, the product is built from its table row instead.
        const auto& list = GameDatasManager::Get<Common::Data::ShopData>().SystemList;
        if (position >= 1 && static_cast<size_t>(position) <= list.size())
            return list[static_cast<size_t>(position - 1)];
    }
    if (!CSSettingsV3::Shop()->System()->Item(position)) return std::nullopt;
    return ::SystemSingleData(position);
}

void PigBase::Buy(int32_t pig, std::function<void()> refused) {
    PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    std::optional<::SystemSingleData> product = SystemSingleData();
    // With no module or product nothing is marked and refused does not run, so a caller waiting
    // for it has to check the product beforehand.
    if (!module || !product) return;
    module->salePig = pig;
    // Kept in the preferences as well, because salePig lives in memory and a resumed purchase
    // reads the pig back from here.
    PiggyBankModule::SetPiggyBankBreakTemp(pig);
    FeatureProducts::Buy(std::move(*product), ::BuyingType::PiggyBank, std::move(refused));
}
