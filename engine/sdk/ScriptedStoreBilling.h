#pragma once

#include "engine/sdk/IStoreBilling.h"
#include "engine/sdk/ScriptedService.h"

namespace engine::sdk {

// How the store's purchase dialog ends.
struct PurchaseOutcome {
    // Interrupted: paid, but the app is gone before the store delivers; the purchase stays open and
    // comes again at the next initialisation.
    enum class Kind { Approved, Deferred, Failed, Cancelled, Interrupted };
    Kind kind = Kind::Approved;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;

    static PurchaseOutcome Approved() { return {}; }
    static PurchaseOutcome Deferred() { return {Kind::Deferred, PurchaseFailureReason::Unknown}; }
    static PurchaseOutcome Failed(PurchaseFailureReason reason) { return {Kind::Failed, reason}; }
    static PurchaseOutcome Cancelled() { return {Kind::Cancelled, PurchaseFailureReason::UserCancelled}; }
    static PurchaseOutcome Interrupted() { return {Kind::Interrupted, PurchaseFailureReason::Unknown}; }
};

enum class TransactionState {
    Deferred,   // waiting for approval outside the app
    Delivered,  // handed to ProcessPurchase, not yet finished
    Finished,   // consumed or acknowledged
    Failed,
};

struct StoreTransaction {
    std::string transactionID{};
    std::string productId{};
    TransactionState state = TransactionState::Delivered;
    std::string receipt{};
};

// The store of the tests and the local run. Products priced by `metadata` (default "$0.99" USD);
// purchases end as `purchaseOutcomes` says (default approved). Receipts take the Google store's
// form: the unified receipt's "Payload" holds "json" (purchase data) and "signature".
class ScriptedStoreBilling : public IStoreBilling, public ScriptedService {
public:
    std::string store = "GooglePlay";
    std::optional<InitializationFailureReason> initializeFailure;
    std::vector<std::string> unavailableProducts;
    OrderedMap<std::string, ProductMetadata> metadata;
    Script<PurchaseOutcome> purchaseOutcomes;
    // The order ids of the next approved or deferred purchases; once empty, each is drawn from the
    // secure random source, so no id comes twice in this or any other process.
    Script<std::string> orderIds;

    // Settle a deferred payment: the purchase is delivered, or fails with PaymentDeclined.
    void ApproveDeferred(const std::string& productId);
    void DeclineDeferred(const std::string& productId);
    const std::vector<StoreTransaction>& transactions() const { return transactions_; }
    // The app ends: its listener and connection go, the store's transactions stay, and the next
    // Initialize delivers the open ones again.
    void Restart();

    void Pump() override { DeliverPending("ScriptedStoreBilling"); }
    std::string storeName() const override { return store; }
    void Initialize(StoreListener listener, std::vector<ProductDefinition> products) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<Product> all() const override { return products_; }
    std::optional<Product> WithID(std::string_view productId) const override;
    void InitiatePurchase(std::string productId) override;
    void ConfirmPendingPurchase(std::string productId) override;
    void RestoreTransactions(std::function<void(bool success)> callback) override;

private:
    Product* Find(std::string_view productId);
    Product Snapshot(const std::string& productId);
    void Fail(std::string productId, PurchaseFailureReason reason);
    void Deliver(size_t transaction);
    void Finish(size_t transaction);
    std::string NextOrderId();
    std::string MakeReceipt(const std::string& productId, const std::string& transactionID) const;

    StoreListener listener_;
    bool initialized_ = false;
    std::vector<Product> products_;
    std::optional<std::string> purchasing_;
    std::vector<StoreTransaction> transactions_;
};

}  // namespace engine::sdk
