#include "lobby/rewards/FeatureProducts.h"

#include "app/lobby/LobbyViewSupport.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/models/ShopData.h"
#include "engine/runtime/Log.h"

std::optional<float> FeatureProducts::Price(int32_t layoutRow) {
    if (!TableManager::ContainsTable("#shop#layout") || !GameDatasManager::Contains<Common::Data::ShopData>())
        return std::nullopt;
    const auto* row = CSSettingsV3::Shop()->Layout()->Item(layoutRow);
    if (!row) return std::nullopt;
    const auto& list = GameDatasManager::Get<Common::Data::ShopData>().SystemList;
    const int32_t place = row->Data.IntValue();
    if (place < 1 || static_cast<size_t>(place) > list.size()) return std::nullopt;
    return list[static_cast<size_t>(place - 1)].Price;
}

double FeatureProducts::SystemSheetPrice(int32_t productIndex) {
    const auto* row =
        TableManager::ContainsTable("#shop#system") ? CSSettingsV3::Shop()->System()->Item(productIndex) : nullptr;
    return row ? static_cast<double>(row->Price) : 0.0;
}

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
