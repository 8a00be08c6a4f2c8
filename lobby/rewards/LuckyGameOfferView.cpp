#include "lobby/rewards/LuckyGameOfferView.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/NumberExtension.h"
#include "core/extensions/StringExtension.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/models/GameModuleManager.h"
#include "data/models/ShopData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "lobby/rewards/TimeRewardsModule.h"

#include <utility>

namespace {
// The shop layout row whose data is the paid round's 1-based place in the system products.
constexpr int32_t kLuckyBonusLayoutRow = 3;
}  // namespace

std::optional<float> LuckyGameOfferView::ProductPrice() {
    if (!TableManager::ContainsTable("#shop#layout") || !GameDatasManager::Contains<Common::Data::ShopData>()) return std::nullopt;
    const auto* row = CSSettingsV3::Shop()->Layout()->Item(kLuckyBonusLayoutRow);
    if (!row) return std::nullopt;
    const auto& list = GameDatasManager::Get<Common::Data::ShopData>().SystemList;
    const int32_t place = row->Data.IntValue();
    if (place < 1 || static_cast<size_t>(place) > list.size()) return std::nullopt;
    return list[static_cast<size_t>(place - 1)].Price;
}

void LuckyGameOfferView::Init(std::function<void()> buy, std::function<void()> close) {
    Hide();
    buyEvent = std::move(buy);
    closeEvent = std::move(close);
    const std::optional<float> price = ProductPrice();
    if (BuyButtonText)
        BuyButtonText->SetText(StringExtension::ExCombineString(LobbyViewSupport::Msg(1510), price ? engine::NetFormat::ToString(*price, "G") : ""));
}

void LuckyGameOfferView::Show() {
    if (GameModuleManager::Contains<TimeRewardsModule>()) {
        const auto& state = GameModuleManager::Get<TimeRewardsModule>().BingoTimelyState;
        if (WinCredit && state && state->luckyBonusWithAddValue)
            WinCredit->SetText(NumberExtension::ExFormatNumberWithComma(state->luckyBonusWithAddValue->grand));
    }
    gameObject()->SetActive(true);
}

void LuckyGameOfferView::OnClickBuy() {
    if (buyEvent) buyEvent();
}

void LuckyGameOfferView::OnClickClose() {
    if (closeEvent) closeEvent();
}

ENGINE_TYPE(LuckyGameOfferView, "LuckyGameOfferView") {
    type.Base<engine::Behaviour>()
        .Field("WinCredit", &LuckyGameOfferView::WinCredit)
        .Field("BuyButtonText", &LuckyGameOfferView::BuyButtonText)
        .Field("CloseButton", &LuckyGameOfferView::CloseButton)
        .Method("OnClickBuy", &LuckyGameOfferView::OnClickBuy)
        .Method("OnClickClose", &LuckyGameOfferView::OnClickClose);
}
