#pragma once

#include "core/singleton/Singleton.h"
#include "data/models/BaseProductSingleData.h"
#include "engine/loop/Coroutine.h"
#include "engine/sdk/IStoreBilling.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Every real-money purchase: the catalogue from the shop tables, the items being bought, the
// store's receipt turned into the receipt and signature the lobby server checks, routed by what
// the item was bought for. A delivery is matched to its item by the store's product id; one that
// nothing under way asked for (the store delivering an open purchase again at a start) goes to
// what the catalogue's item with that id is sold for: the shop, or the feature whose layout row
// names that system product. A shop receipt is kept in the preferences before
// the store is told the purchase is complete, and stays there until the lobby server accepts it;
// every start of the lobby stage offers to send the kept ones again. Main thread only.
class BingoIAPManager : public Singleton<BingoIAPManager> {
public:
    ::BuyingType buyingType = ::BuyingType::None;
    // The item bought last; kept after its purchase ends, replaced by the next.
    std::optional<BaseProductSingleData> buyingProductData;
    // The items whose purchase was started and not yet delivered or failed, oldest first.
    std::vector<BaseProductSingleData> purchasesUnderWay() const;

    // Builds the shop data and its catalogue (products, packages, then the features' system
    // products) and connects the store.
    void Init();
    // Buys one item; the caller sets its BuyingType first. The lobby waits behind the mask.
    // `onNotBought` runs when the store refuses the item or its purchase fails or is cancelled.
    // An item whose purchase is in flight already (InFlight) is not bought again.
    void OnBuyProduct(const BaseProductSingleData& data, std::function<void()> onNotBought = {});
    // The store delivered a purchase; `payload` is its receipt's "Payload" text. False when it
    // could not be kept (no item of the catalogue has the product id, or the preferences failed),
    // so the store keeps it open. A delivery that names no product is the last item under way's.
    bool OnProcessPurchase(const std::string& payload, const std::string& productId = {},
                           const std::string& transactionID = {});
    void AfterPurchase(std::string Receipt, std::string Signature, int32_t ProductIndex, int32_t ProductType);
    void OnProcessFailed(const engine::sdk::Product& product, const std::string& error);
    void OnInitializeFailed(const std::string& error);
    // A developer's purchase of the item being bought, without store or server: a shop item shows
    // the purchase-complete panel with 100,000 credits (a one-time package is then recorded as
    // bought) and its records are cleared; a feature's item reaches its feature with a sample
    // receipt as a bought one would.
    void AfterEditorTestPurchase();
    static void SetIAPPurchaseTemp(const std::string& Receipt, const std::string& Signature, int32_t ProductIndex,
                                   int32_t ProductType);
    static void SetDailyBingoPurchaseTemp(const std::string& Receipt, const std::string& Signature,
                                          int32_t ProductIndex, int32_t ProductType);
    // Ends at once without a kept receipt; otherwise says so (string 1305) and, on OK, sends each
    // again. Does not wait for the player.
    engine::Coroutine CheckUnfinishedPurchase();
    // Confirms a shop purchase with the lobby server, behind the loading mask; on success the kept
    // receipt is forgotten, the purchase-complete panel shows the rewards, a package joins the
    // player's bought packages and OnBuyComplete is raised. A receipt the server credited before
    // brings no rewards: the credit is read again instead. A refusal keeps the receipt and leaves
    // the game free.
    engine::Coroutine PurchaseComplete(std::string Receipt, std::string Signature, int32_t ProductIndex,
                                       int32_t ProductType);

    // Puts the manager behind the login and lobby stages' hooks and the package offers.
    static void BindHooks();

private:
    friend class Singleton<BingoIAPManager>;
    BingoIAPManager() = default;
    struct UnderWay {
        BaseProductSingleData item;
        std::function<void()> onNotBought;
    };
    // A purchase of `data`'s product is at the store, or its feature's receipt waits for the
    // lobby server.
    bool InFlight(const BaseProductSingleData& data) const;
    // The purchase a delivery or failure of `productId` belongs to, taken off the list.
    std::optional<UnderWay> TakeUnderWay(const std::string& productId);
    static std::optional<BaseProductSingleData> CatalogueItem(const std::string& productId);
    // Hands a delivered purchase to what it was bought for; false when its receipt could not be kept.
    bool Route(const BaseProductSingleData& item, std::string Receipt, std::string Signature,
               const std::string& transactionID);
    // Sends kept receipts one after another.
    engine::Coroutine ConfirmEach(std::vector<std::string> receipts);

    std::vector<UnderWay> underWay_;
    // Receipts whose confirmation is on its way, so a second delivery does not send one twice.
    std::vector<std::string> confirming_;
};
