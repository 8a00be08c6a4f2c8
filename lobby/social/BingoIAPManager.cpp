#include "lobby/social/BingoIAPManager.h"

#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/GameCommonManager.h"
#include "app/MainControl.h"
#include "app/StartupRequestHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "data/models/ShopData.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "lobby/social/StoreIAPManager.h"
#include "net/DataStruct/ShopService.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

using Common::Data::CSGameConfig;
using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

namespace {

constexpr const char* kLog = "BingoIAPManager";
constexpr int32_t kPackageProduct = 2;

void SetResourceLoadingMask(bool show) {
    if (MainControl* root = MainControl::Instance()) root->SetMask(MainControl::MaskType::ResourceLoading, show, false);
}

}  // namespace

void BingoIAPManager::Init() {
    buyingType = ::BuyingType::None;
    std::vector<engine::sdk::ProductDefinition> builder;
    if (GameDatasManager::Contains<Common::Data::ShopData>()) {
        auto& shop = GameDatasManager::Get<Common::Data::ShopData>();
        engine::ContainLogged("BingoIAPManager", "shop tables: ", [&] { shop.SetShopData(); });
        auto add = [&builder](const BaseProductSingleData& item) {
            engine::sdk::ProductDefinition product;
            product.id = item.ProductId;
            product.type = engine::sdk::ProductType::Consumable;
            product.storeSpecificIds.Set("AppleAppStore", item.ProductId);
            product.storeSpecificIds.Set("GooglePlay", item.ProductId);
            builder.push_back(std::move(product));
        };
        for (const auto& product : shop.ProductList) add(product);
        for (const auto& package : shop.PackageList) add(package);
    }
    StoreIAPManager::Init(
        std::move(builder), [](const std::string& payload) { BingoIAPManager::Instance()->OnProcessPurchase(payload); },
        [](const engine::sdk::Product& product, const std::string& error) {
            BingoIAPManager::Instance()->OnProcessFailed(product, error);
        },
        [](const std::string& error) { BingoIAPManager::Instance()->OnInitializeFailed(error); });
}

void BingoIAPManager::OnBuyProduct(const BaseProductSingleData& data) {
    // A fresh token travels with the receipt.
    if (MainControl* root = MainControl::Instance()) root->StartRefreshJWT();
    SetResourceLoadingMask(true);
    buyingProductData = data;
    if (!StoreIAPManager::BuyProductID(data.ProductId)) SetResourceLoadingMask(false);
}

void BingoIAPManager::OnProcessPurchase(const std::string& payload) {
    if (!buyingProductData) {
        engine::Log::Warning(kLog, "a purchase was delivered while none was under way; it is dropped");
        return;
    }
    const auto decoded = nlohmann::ordered_json::parse(payload, nullptr, false);
    if (decoded.is_discarded() || !decoded.is_object() || !decoded.contains("json") || !decoded["json"].is_string() ||
        !decoded.contains("signature") || !decoded["signature"].is_string()) {
        // Nothing can confirm it; the lobby is not left waiting behind the mask.
        engine::Log::Error(kLog, "a delivered purchase of " + buyingProductData->ProductId + " has no receipt and signature");
        SetResourceLoadingMask(false);
        return;
    }
    AfterPurchase(decoded["json"].get<std::string>(), decoded["signature"].get<std::string>(), buyingProductData->Index,
                  buyingProductData->ProductType);
}

void BingoIAPManager::AfterPurchase(std::string Receipt, std::string Signature, int32_t ProductIndex, int32_t ProductType) {
    switch (buyingProductData ? buyingProductData->BuyingType : ::BuyingType::None) {
        case ::BuyingType::Shop:
            SetIAPPurchaseTemp(Receipt, Signature, ProductIndex, ProductType);
            // Bound to the web service, so it outlives the panels; it hides the mask when it ends.
            CoroutineV2::Single(PurchaseComplete(std::move(Receipt), std::move(Signature), ProductIndex, ProductType))
                ->Start(&WebService::Instance());
            break;
        case ::BuyingType::DailyBonus:
            SetDailyBingoPurchaseTemp(Receipt, Signature, ProductIndex, ProductType);
            if (auto* lobby = Common::Event::EventManager::LobbyEvent())
                lobby->DispatchCallback(Common::Event::EventTable::LobbyUpdate::OnDailyBingoPurchasesComplete,
                                        engine::ObjectArray{engine::Any(std::move(Receipt)), engine::Any(std::move(Signature)),
                                                            engine::Any(ProductIndex), engine::Any(ProductType)});
            SetResourceLoadingMask(false);
            break;
        case ::BuyingType::LuckyBonusGame:
        case ::BuyingType::PiggyBank:
            engine::Log::Error(kLog, "no feature of this build takes a purchase for buying type " +
                                         std::to_string(static_cast<int32_t>(buyingProductData->BuyingType)));
            SetResourceLoadingMask(false);
            break;
        case ::BuyingType::None: break;
    }
}

void BingoIAPManager::OnProcessFailed(const engine::sdk::Product& product, const std::string& error) {
    engine::Log::Warning(kLog, "the purchase of " + product.definition.id + " failed: " + error);
    SetResourceLoadingMask(false);
}

void BingoIAPManager::OnInitializeFailed(const std::string& error) {
    engine::Log::Warning(kLog, "the store did not start: " + error);
}

void BingoIAPManager::SetIAPPurchaseTemp(const std::string& Receipt, const std::string& Signature, int32_t ProductIndex,
                                         int32_t ProductType) {
    CSGameConfig::SetIAPReceiptTemp(Receipt);
    CSGameConfig::SetIAPSignatureTemp(Signature);
    CSGameConfig::SetIAPProductIndexTemp(ProductIndex);
    CSGameConfig::SetIAPProductTypeTemp(ProductType);
}

void BingoIAPManager::SetDailyBingoPurchaseTemp(const std::string& Receipt, const std::string& Signature,
                                                int32_t ProductIndex, int32_t ProductType) {
    CSGameConfig::SetDailyBingoReceiptTemp(Receipt);
    CSGameConfig::SetDailyBingoSignatureTemp(Signature);
    CSGameConfig::SetDailyBingoProductIndexTemp(ProductIndex);
    CSGameConfig::SetDailyBingoProductTypeTemp(ProductType);
}

engine::Coroutine BingoIAPManager::CheckUnfinishedPurchase() {
    if (CSGameConfig::IAPReceiptTemp().empty()) co_return;
    CSMessage::createOkUI(LobbyViewSupport::Msg(1305), [](const engine::ObjectArray&) {
        // The confirmation holds the lobby behind the mask as a purchase does, and hides it when it
        // ends; bound to the web service, so it outlives every panel.
        SetResourceLoadingMask(true);
        CoroutineV2::Single(BingoIAPManager::Instance()->PurchaseComplete(
                                CSGameConfig::IAPReceiptTemp(), CSGameConfig::IAPSignatureTemp(),
                                CSGameConfig::IAPProductIndexTemp(), CSGameConfig::IAPProductTypeTemp()))
            ->Start(&WebService::Instance());
    });
}

engine::Coroutine BingoIAPManager::PurchaseComplete(std::string Receipt, std::string Signature, int32_t ProductIndex,
                                                    int32_t ProductType) {
    ShopService_Purchase_Request request;
    request.Receipt = std::move(Receipt);
    request.Signature = std::move(Signature);
    request.ProductIndex = ProductIndex;
    request.ProductType = ProductType;
    auto reply = std::make_shared<std::optional<ShopService_Purchase_Response>>();
    WebService::Post<ShopService_Purchase_Response>(
        Config::LobbyServerPath() + "ShopService/Purchase", request,
        [reply](ShopService_Purchase_Response response) { *reply = std::move(response); }, true,
        WebService::eRequestLevel::LOW, {}, true);
    while (!reply->has_value()) co_yield nullptr;

    const std::optional<RetStatus>& status = (*reply)->retstatus;
    if (status && status->IsSucess()) {
        engine::ObjectArray args;
        args.push_back(engine::Any((*reply)->rewards.value_or(std::vector<std::vector<int64_t>>{})));
        co_yield PanelManager::Instance().AddObject(PanelType::PurchaseCompletePanel, LobbyViewSupport::NowCanvas(),
                                                    PopType::None, std::move(args));
        if (ProductType == kPackageProduct) {
            auto& user = GameDatasManager::Get<Common::Data::UserData>();
            if (!user.IapPackageList) user.IapPackageList.emplace();
            user.IapPackageList->push_back(ProductIndex);
        }
        CSGameConfig::ClearPurchaseTemp();
        if (auto* lobby = Common::Event::EventManager::LobbyEvent())
            lobby->DispatchCallback(Common::Event::EventTable::LobbyUpdate::OnBuyComplete, engine::ObjectArray{});
    } else {
        GameCommonManager::Instance()->OnLobbySuspend(GameCommonManager::OnBuyingKey);
        if (MainControl* root = MainControl::Instance())
            root->CommonResponseError(status ? status->statuscode : -3, status && status->statusMsg ? *status->statusMsg : "");
    }
    SetResourceLoadingMask(false);
}

void BingoIAPManager::BindHooks() {
    StartupRequestHooks::Instance().purchaseManagerInit = [] { BingoIAPManager::Instance()->Init(); };
    LobbyStageHooks::Instance().checkUnfinishedPurchases = [] { return BingoIAPManager::Instance()->CheckUnfinishedPurchase(); };
    PanelManager::Hooks().buyPackage = [](int32_t packageId) {
        if (!GameDatasManager::Contains<Common::Data::ShopData>()) return;
        const auto& packages = GameDatasManager::Get<Common::Data::ShopData>().PackageList;
        if (packageId < 1 || static_cast<size_t>(packageId) > packages.size()) return;
        BaseProductSingleData package = packages[static_cast<size_t>(packageId) - 1];
        package.BuyingType = ::BuyingType::Shop;
        BingoIAPManager::Instance()->OnBuyProduct(package);
    };
}
