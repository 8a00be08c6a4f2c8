#pragma once

#include "engine/sdk/IStoreBilling.h"

#include <functional>
#include <string>
#include <vector>

// The thin adapter over the store's billing: the catalogue and the store connection, purchases
// started by product id, and each delivered purchase's receipt payload handed to its owner with
// the store's product and transaction ids. The store is told a purchase is complete only once its
// owner has kept it; one it could not keep stays open and comes again at the next start.
// Main thread only.
class StoreIAPManager {
public:
    // True once the purchase is kept (or can never be confirmed); false leaves it open at the store.
    using ProcessPurchaseCallBack =
        std::function<bool(const std::string& payload, const std::string& productId, const std::string& transactionID)>;
    using PurchaseFailedCallBack = std::function<void(const engine::sdk::Product& product, const std::string& reason)>;
    using InitializeFailedCallBack = std::function<void(const std::string& reason)>;

    static void Init(std::vector<engine::sdk::ProductDefinition> builder, ProcessPurchaseCallBack processPurchase,
                     PurchaseFailedCallBack purchaseFailed, InitializeFailedCallBack initializeFailed);
    static void InitializePurchasing();
    static bool IsInitialized();
    // True when the store started a purchase; otherwise the player is told why (1301 or 1302).
    static bool BuyProductID(const std::string& productId);
    // On an Apple phone or Mac player asks the store to deliver earlier purchases again; they
    // arrive as new ones do. Nothing happens before the store is ready, or on other platforms.
    static void RestorePurchases();

    // The store's purchase data and signature with the price, to the attribution SDK's validation
    // and report; its answer is only logged, and a failure leaves the purchase as it was.
    static void AppsFlyerSendInAppPurchase(const engine::sdk::Product& purchase);
    // The app's licence key at the Google store ("Store"/"google_public_key" of lobby.json).
    static std::string google_public_key();

    // Back to a fresh run (tests).
    static void Reset();

private:
    static engine::sdk::PurchaseProcessingResult ProcessPurchase(const engine::sdk::Product& purchase);

    static inline std::vector<engine::sdk::ProductDefinition> Builder;
    static inline ProcessPurchaseCallBack processPurchaseCallBack_;
    static inline PurchaseFailedCallBack purchaseFailedCallBack_;
    static inline InitializeFailedCallBack initializeFailedCallBack_;
};
