/*
 * Prepares and shows the offer of the paid round. Init must come first: it hides the view, stores
 * the two callbacks and writes the price label, and Show later fills in the paid grand prize and
 * activates the object. The click handlers only forward to the stored callbacks, so what buying or
 * closing means is decided by the owner.
 */
#include "lobby/rewards/LuckyGameOfferView.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/NumberExtension.h"
#include "core/extensions/StringExtension.h"
#include "data/models/GameModuleManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "lobby/rewards/FeatureProducts.h"
#include "lobby/rewards/TimeRewardsModule.h"

#include <utility>

void LuckyGameOfferView::Init(std::function<void()> buy, std::function<void()> close) {
    Hide();
    buyEvent = std::move(buy);
    closeEvent = std::move(close);
    const std::optional<float> price = FeatureProducts::Price(FeatureProducts::LuckyBonusLayoutRow);
    // With no price found, the label is still built, with an empty string in the price's place.
    if (BuyButtonText)
        BuyButtonText->SetText(StringExtension::ExCombineString(LobbyViewSupport::Msg(1510),
                                                                price ? engine::NetFormat::ToString(*price, "G") : ""));
}

void LuckyGameOfferView::Show() {
    if (GameModuleManager::Contains<TimeRewardsModule>()) {
        const auto& state = GameModuleManager::Get<TimeRewardsModule>().BingoTimelyState;
        // Without the paid round's data the old credit text stays, and the view is activated all
        // the same.
        if (WinCredit && state && state->luckyBonusWithAddValue)
            WinCredit->SetText(NumberExtension::ExFormatNumberWithComma(state->luckyBonusWithAddValue->grand));
    }
    gameObject()->SetActive(true);
}

void LuckyGameOfferView::OnClickBuy() {
    // Calling an empty std::function throws, and a view that has not been through Init, or a fresh
    // copy of one, holds none.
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
