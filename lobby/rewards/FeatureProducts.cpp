/*
 * Looks up the shop products that reward features sell, starts their purchase and reads back the
 * report of a completed one. The row-based calls go through Product; the row-based Buy then passes
 * what it found to the product-based Buy, which marks it with the feature and hands it to the
 * buyProduct hook. The onNotBought callback travels along the whole way, so a caller hears of a
 * failure at whichever step it happens.
 */
#include "lobby/rewards/FeatureProducts.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/models/ShopData.h"
#include "engine/runtime/Log.h"

// Hands out a copy, so callers can keep or change the product without touching the shop data.
std::optional<SystemSingleData> FeatureProducts::Product(int32_t layoutRow) {
    if (!GameDatasManager::Contains<Common::Data::ShopData>()) return std::nullopt;
    const SystemSingleData* product = GameDatasManager::Get<Common::Data::ShopData>().SystemProduct(layoutRow);
    return product ? std::optional<SystemSingleData>(*product) : std::nullopt;
}

std::optional<float> FeatureProducts::Price(int32_t layoutRow) {
    const std::optional<SystemSingleData> product = Product(layoutRow);
    return product ? std::optional<float>(product->Price) : std::nullopt;
}

void FeatureProducts::Buy(int32_t layoutRow, ::BuyingType feature, std::function<void()> onNotBought) {
    std::optional<SystemSingleData> product = Product(layoutRow);
    if (!product) {
        engine::Log::Error("FeatureProducts", "the shop has no product at layout row " + std::to_string(layoutRow));
        if (onNotBought) onNotBought();
        return;
    }
    Buy(std::move(*product), feature, std::move(onNotBought));
}

// The product is taken by value, so setting BuyingType here does not alter the caller's object.
void FeatureProducts::Buy(BaseProductSingleData product, ::BuyingType feature, std::function<void()> onNotBought) {
    product.BuyingType = feature;
    const auto& buy = LobbyPanelHooks::Instance().buyProduct;
    // With no hook installed the callback runs before Buy returns, so callers must be ready for it
    // while still inside their own call.
    if (!buy) {
        if (onNotBought) onNotBought();
        return;
    }
    buy(product, std::move(onNotBought));
}

// The table is tested before the sheet is asked for a row. A table that is not loaded and an index
// without a row both give 0.0, the same as a price of zero.
double FeatureProducts::SystemSheetPrice(int32_t productIndex) {
    const auto* row =
        TableManager::ContainsTable("#shop#system") ? CSSettingsV3::Shop()->System()->Item(productIndex) : nullptr;
    return row ? static_cast<double>(row->Price) : 0.0;
}

// Arguments are read by position: strings at 0 and 1, int32_t at 2 and 3. One that is lacking
// rejects the whole purchase, and the strings are copied, so the result outlives the event.
std::optional<FeatureProducts::Purchase> FeatureProducts::ReadPurchase(const Common::Event::EventParam& obj,
                                                                       const char* feature) {
    const std::string* receipt = LobbyViewSupport::Arg<std::string>(obj, 0);
    const std::string* signature = LobbyViewSupport::Arg<std::string>(obj, 1);
    const int32_t* productIndex = LobbyViewSupport::Arg<int32_t>(obj, 2);
    const int32_t* productType = LobbyViewSupport::Arg<int32_t>(obj, 3);
    if (!receipt || !signature || !productIndex || !productType) {
        engine::Log::Error(feature, "a purchase was reported without its receipt, signature, index and type");
        return std::nullopt;
    }
    return Purchase{*receipt, *signature, *productIndex, *productType};
}
