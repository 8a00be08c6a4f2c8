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
#include "net/DataStruct/ShopService.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

#include <memory>
#include <optional>

using Common::Data::CSGameConfig;
using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

namespace {

constexpr int32_t kPackageProduct = 2;

void SetResourceLoadingMask(bool show) {
    if (MainControl* root = MainControl::Instance()) root->SetMask(MainControl::MaskType::ResourceLoading, show, false);
}

}  // namespace

void BingoIAPManager::Init() { buyingType = ::BuyingType::None; }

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
}
