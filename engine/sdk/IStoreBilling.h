#pragma once

#include "engine/runtime/Decimal.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/sdk/IService.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
    std::string id{};
    ProductType type = ProductType::Consumable;
    // Store name ("GooglePlay", "AppleAppStore") to the id the product has at that store.
    OrderedMap<std::string, std::string> storeSpecificIds{};
};

struct ProductMetadata {
    std::string localizedPriceString{};
    Decimal localizedPrice{};
    std::string localizedTitle{};
    std::string localizedDescription{};
    std::string isoCurrencyCode{};  // ISO 4217
};

struct Product {
    ProductDefinition definition{};
    ProductMetadata metadata{};
    bool availableToPurchase = false;
    // Unified receipt JSON: {"Store", "TransactionID", "Payload"}; empty when there is none.
    std::string receipt{};
    std::string transactionID{};

    bool hasReceipt() const { return !receipt.empty(); }
};

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

// Complete finishes the transaction at the store (a consumable is consumed, anything else
// acknowledged); Pending leaves it open until ConfirmPendingPurchase, and the store delivers it
// again at the next initialisation until then.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

struct StoreListener {
    std::function<void()> OnInitialized{};
    std::function<void(InitializationFailureReason)> OnInitializeFailed{};
    // A purchase paid for (new, restored, or redelivered because it was left open).
    std::function<PurchaseProcessingResult(const Product&)> ProcessPurchase{};
    std::function<void(const Product&, PurchaseFailureReason)> OnPurchaseFailed{};
    // The payment waits for approval outside the app; ProcessPurchase or OnPurchaseFailed follows.
    std::function<void(const Product&)> OnPurchaseDeferred{};
};

// A store's in-app billing. Listener calls arrive on later pumps.
class IStoreBilling : public IService {
public:
    virtual std::string storeName() const = 0;
    virtual void Initialize(StoreListener listener, std::vector<ProductDefinition> products) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::vector<Product> all() const = 0;
    virtual std::optional<Product> WithID(std::string_view productId) const = 0;
    virtual void InitiatePurchase(std::string productId) = 0;
    virtual void ConfirmPendingPurchase(std::string productId) = 0;
    // Delivers earlier non-consumable purchases again through ProcessPurchase, then the callback.
    virtual void RestoreTransactions(std::function<void(bool success)> callback) = 0;
};

}  // namespace engine::sdk
