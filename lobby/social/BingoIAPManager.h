#pragma once

#include "core/singleton/Singleton.h"
#include "data/models/BaseProductSingleData.h"
#include "engine/loop/Coroutine.h"
#include "engine/sdk/IStoreBilling.h"

#include <cstdint>
#include <optional>
#include <string>

// Every real-money purchase: the catalogue from the shop tables, the item being bought, the
// store's receipt turned into the receipt and signature the lobby server checks, routed by what
// the item was bought for. A shop receipt stays in the preferences until the lobby server accepts
// it, and every start of the lobby stage offers to send it again. Main thread only.
class BingoIAPManager : public Singleton<BingoIAPManager> {
public:
    ::BuyingType buyingType = ::BuyingType::None;
    // The item being bought; kept after its purchase ends, replaced by the next.
    std::optional<BaseProductSingleData> buyingProductData;

    // Builds the shop data and its catalogue (products, then packages) and connects the store.
    void Init();
    // Buys one item; the caller sets its BuyingType first. The lobby waits behind the mask.
    void OnBuyProduct(const BaseProductSingleData& data);
    // The store delivered a purchase; `payload` is its receipt's "Payload" text.
    void OnProcessPurchase(const std::string& payload);
    void AfterPurchase(std::string Receipt, std::string Signature, int32_t ProductIndex, int32_t ProductType);
    void OnProcessFailed(const engine::sdk::Product& product, const std::string& error);
    void OnInitializeFailed(const std::string& error);
    static void SetIAPPurchaseTemp(const std::string& Receipt, const std::string& Signature, int32_t ProductIndex,
                                   int32_t ProductType);
    static void SetDailyBingoPurchaseTemp(const std::string& Receipt, const std::string& Signature, int32_t ProductIndex,
                                          int32_t ProductType);
    // Ends at once without a stored receipt; otherwise says so (string 1305) and, on OK, sends it
    // again. Does not wait for the player.
    engine::Coroutine CheckUnfinishedPurchase();
    // Confirms a shop purchase with the lobby server; on success the purchase-complete panel shows
    // the rewards, the stored receipt is cleared, a package joins the player's bought packages and
    // OnBuyComplete is raised. A refusal keeps the receipt.
    engine::Coroutine PurchaseComplete(std::string Receipt, std::string Signature, int32_t ProductIndex,
                                       int32_t ProductType);

    // Puts the manager behind the login and lobby stages' hooks and the package offers.
    static void BindHooks();

private:
    friend class Singleton<BingoIAPManager>;
    BingoIAPManager() = default;
};
