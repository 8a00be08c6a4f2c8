#pragma once

#include "core/BaseEvent.h"
#include "data/models/ShopData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The shop's system products the reward features sell (the daily bingo's red ball, the lucky
// bonus's paid round, the pigs): a row of the shop's layout sheet holds the product's 1-based
// place in the shop data's system list.
namespace FeatureProducts {

constexpr int32_t DailyBingoLayoutRow = Common::Data::ShopData::DailyBingoLayoutRow;
constexpr int32_t LuckyBonusLayoutRow = Common::Data::ShopData::LuckyBonusLayoutRow;

// The product a layout row names; none before the shop's tables and data are in, or for a place
// the list lacks.
std::optional<SystemSingleData> Product(int32_t layoutRow);
std::optional<float> Price(int32_t layoutRow);
// Buys the product a layout row names for `feature` through the purchase manager; `onNotBought`
// runs when there is no such product or it is not bought (refused, failed or cancelled).
void Buy(int32_t layoutRow, ::BuyingType feature, std::function<void()> onNotBought);
void Buy(BaseProductSingleData product, ::BuyingType feature, std::function<void()> onNotBought);
// The price of the system sheet's row `productIndex`, as a purchase request reports it; 0 for none.
double SystemSheetPrice(int32_t productIndex);

// A store purchase as the purchase manager reports it: [receipt, signature, product index, type].
struct Purchase {
    std::string receipt;
    std::string signature;
    int32_t productIndex = 0;
    int32_t productType = 0;
};
// The purchase of a completion event; none (logged for `feature`) when the payload has another shape.
std::optional<Purchase> ReadPurchase(const Common::Event::EventParam& obj, const char* feature);

}  // namespace FeatureProducts
