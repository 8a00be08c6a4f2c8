#pragma once

#include "core/BaseEvent.h"

#include <cstdint>
#include <optional>
#include <string>

// The shop's system products the reward features sell (the daily bingo's red ball, the lucky
// bonus's paid round): a row of the shop's layout sheet holds the product's 1-based place in the
// shop data's system list.
namespace FeatureProducts {

constexpr int32_t DailyBingoLayoutRow = 2;
constexpr int32_t LuckyBonusLayoutRow = 3;

// The product's price; none before the shop's tables and data are in, or for a place the list lacks.
std::optional<float> Price(int32_t layoutRow);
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
