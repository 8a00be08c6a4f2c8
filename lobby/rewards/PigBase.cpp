#include "lobby/rewards/PigBase.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/NumberExtension.h"
#include "core/extensions/StringExtension.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "lobby/rewards/FeatureProducts.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/PiggyBankPanel.h"
#include "lobby/rewards/RewardViews.h"
#include "ui/core/PanelManager.h"

ENGINE_TYPE(PigBase, "PigBase") {
    type.Base<engine::Behaviour>()
        .Field("piggyState", &PigBase::piggyState)
        .Field("moneyText", &PigBase::moneyText)
        .Field("timeText", &PigBase::timeText)
        .Field("costText", &PigBase::costText);
}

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
    RewardViews::SetText(timeText, PiggyBankPanel::TimeText(time, lessADay));
}

void PigBase::Show() {
    if (gameObject()) gameObject()->SetActive(true);
}

void PigBase::Hide() {
    if (gameObject()) gameObject()->SetActive(false);
}

void PigBase::Buy(int32_t pig) {
    PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    std::optional<::SystemSingleData> product = SystemSingleData();
    if (!module || !product) return;
    module->salePig = pig;
    PiggyBankModule::SetPiggyBankBreakTemp(pig);
    // A purchase the store refused, or the player cancelled, lets the panel offer both pigs again.
    FeatureProducts::Buy(std::move(*product), ::BuyingType::PiggyBank, [] {
        SinglePanel* entry = PanelManager::Instance().Entry(PanelType::PiggyBankPanel);
        auto* panel = entry ? dynamic_cast<PiggyBankPanel*>(entry->Panel.Get()) : nullptr;
        if (panel && panel->CurrentState == PiggyBankPanel::PiggyBankClientState::Purchasing)
            panel->CurrentState = PiggyBankPanel::PiggyBankClientState::CanPurchase;
    });
}
