#include "engine/sdk/ScriptedStoreBilling.h"

#include "engine/runtime/Crypto.h"
#include "engine/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <span>

namespace engine::sdk {

namespace {

constexpr std::string_view kSource = "ScriptedStoreBilling";

}  // namespace

void ScriptedStoreBilling::Initialize(StoreListener listener, std::vector<ProductDefinition> products) {
    Record("Initialize", {std::to_string(products.size())});
    listener_ = std::move(listener);
    Post([this, products = std::move(products)] {
        std::optional<InitializationFailureReason> failure = initializeFailure;
        if (!failure && products.empty()) failure = InitializationFailureReason::NoProductsAvailable;
        if (failure) {
            if (listener_.OnInitializeFailed) listener_.OnInitializeFailed(*failure);
            return;
        }
        products_.clear();
        for (const ProductDefinition& definition : products) {
            Product product;
            product.definition = definition;
            if (const ProductMetadata* given = metadata.Find(definition.id)) {
                product.metadata = *given;
            } else {
                product.metadata = {"$0.99", Decimal::Parse("0.99"), definition.id, definition.id, "USD"};
            }
            product.availableToPurchase = std::find(unavailableProducts.begin(), unavailableProducts.end(),
                                                    definition.id) == unavailableProducts.end();
            products_.push_back(std::move(product));
        }
        initialized_ = true;
        if (listener_.OnInitialized) listener_.OnInitialized();
        // A store hands purchases that were left open to the new listener.
        for (size_t i = 0; i < transactions_.size(); ++i) {
            if (transactions_[i].state == TransactionState::Delivered) Deliver(i);
        }
    });
}

void ScriptedStoreBilling::Restart() {
    Record("Restart");
    listener_ = {};
    initialized_ = false;
    purchasing_.reset();
    products_.clear();
}

std::optional<Product> ScriptedStoreBilling::WithID(std::string_view productId) const {
    for (const Product& product : products_) {
        if (product.definition.id == productId) return product;
    }
    return std::nullopt;
}

void ScriptedStoreBilling::InitiatePurchase(std::string productId) {
    Record("InitiatePurchase", {productId});
    const Product* product = Find(productId);
    if (!initialized_) return Fail(std::move(productId), PurchaseFailureReason::PurchasingUnavailable);
    if (!product || !product->availableToPurchase)
        return Fail(std::move(productId), PurchaseFailureReason::ProductUnavailable);
    if (purchasing_) return Fail(std::move(productId), PurchaseFailureReason::ExistingPurchasePending);

    purchasing_ = productId;
    PurchaseOutcome outcome = purchaseOutcomes.Next(PurchaseOutcome::Approved());
    Post([this, productId, outcome] {
        purchasing_.reset();
        if (outcome.kind == PurchaseOutcome::Kind::Failed || outcome.kind == PurchaseOutcome::Kind::Cancelled) {
            if (listener_.OnPurchaseFailed) listener_.OnPurchaseFailed(Snapshot(productId), outcome.reason);
            return;
        }
        const std::string id = NextOrderId();
        StoreTransaction transaction{id, productId, TransactionState::Delivered, MakeReceipt(productId, id)};
        if (outcome.kind == PurchaseOutcome::Kind::Deferred) {
            transaction.state = TransactionState::Deferred;
            transactions_.push_back(std::move(transaction));
            if (listener_.OnPurchaseDeferred) listener_.OnPurchaseDeferred(Snapshot(productId));
            return;
        }
        transactions_.push_back(std::move(transaction));
        if (outcome.kind == PurchaseOutcome::Kind::Interrupted) return;
        Deliver(transactions_.size() - 1);
    });
}

void ScriptedStoreBilling::ConfirmPendingPurchase(std::string productId) {
    Record("ConfirmPendingPurchase", {productId});
    for (size_t i = 0; i < transactions_.size(); ++i) {
        if (transactions_[i].productId == productId && transactions_[i].state == TransactionState::Delivered) Finish(i);
    }
}

void ScriptedStoreBilling::RestoreTransactions(std::function<void(bool)> callback) {
    Record("RestoreTransactions");
    Post([this, callback = std::move(callback)] {
        if (initialized_) {
            for (size_t i = 0; i < transactions_.size(); ++i) {
                const Product* product = Find(transactions_[i].productId);
                if (transactions_[i].state == TransactionState::Finished && product &&
                    product->definition.type != ProductType::Consumable)
                    Deliver(i);
            }
        }
        if (callback) callback(initialized_);
    });
}

void ScriptedStoreBilling::ApproveDeferred(const std::string& productId) {
    Record("ApproveDeferred", {productId});
    for (size_t i = 0; i < transactions_.size(); ++i) {
        if (transactions_[i].productId != productId || transactions_[i].state != TransactionState::Deferred) continue;
        transactions_[i].state = TransactionState::Delivered;
        Post([this, i] { Deliver(i); });
        return;
    }
}

void ScriptedStoreBilling::DeclineDeferred(const std::string& productId) {
    Record("DeclineDeferred", {productId});
    for (StoreTransaction& transaction : transactions_) {
        if (transaction.productId != productId || transaction.state != TransactionState::Deferred) continue;
        transaction.state = TransactionState::Failed;
        return Fail(productId, PurchaseFailureReason::PaymentDeclined);
    }
}

Product* ScriptedStoreBilling::Find(std::string_view productId) {
    for (Product& product : products_) {
        if (product.definition.id == productId) return &product;
    }
    return nullptr;
}

Product ScriptedStoreBilling::Snapshot(const std::string& productId) {
    if (const Product* known = Find(productId)) return *known;
    Product product;
    product.definition.id = productId;
    return product;
}

void ScriptedStoreBilling::Fail(std::string productId, PurchaseFailureReason reason) {
    Post([this, productId = std::move(productId), reason] {
        if (listener_.OnPurchaseFailed) listener_.OnPurchaseFailed(Snapshot(productId), reason);
    });
}

void ScriptedStoreBilling::Deliver(size_t transaction) {
    Product* product = Find(transactions_[transaction].productId);
    if (!product) {
        Log::Warning(kSource, "a purchase of a product outside the catalogue stays open");
        return;
    }
    product->receipt = transactions_[transaction].receipt;
    product->transactionID = transactions_[transaction].transactionID;
    PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
    if (listener_.ProcessPurchase) result = listener_.ProcessPurchase(*product);
    if (result == PurchaseProcessingResult::Complete) Finish(transaction);
}

void ScriptedStoreBilling::Finish(size_t transaction) {
    transactions_[transaction].state = TransactionState::Finished;
    Record("FinishTransaction", {transactions_[transaction].productId, transactions_[transaction].transactionID});
    Product* product = Find(transactions_[transaction].productId);
    if (product && product->definition.type == ProductType::Consumable) {
        product->receipt.clear();
        product->transactionID.clear();
    }
}

std::string ScriptedStoreBilling::NextOrderId() {
    // A scripted id is used as given, even one that came before.
    if (std::string scripted = orderIds.Next({}); !scripted.empty()) return scripted;
    // The server keeps every order id it has credited, across runs: an id counted from one would
    // come again in the next process and be refused as bought before.
    std::string id;
    do {
        uint8_t bytes[17];
        crypto::SecureRandomBytes(bytes);
        id = "GPA.";
        for (size_t i = 0; i < sizeof bytes; ++i) {
            if (i == 4 || i == 8 || i == 12) id += '-';
            // Bytes of 250 and up are drawn again, so that every digit is equally likely.
            while (bytes[i] >= 250) crypto::SecureRandomBytes(std::span<uint8_t>(&bytes[i], 1));
            id += static_cast<char>('0' + bytes[i] % 10);
        }
    } while (std::any_of(transactions_.begin(), transactions_.end(),
                         [&](const StoreTransaction& t) { return t.transactionID == id; }));
    return id;
}

std::string ScriptedStoreBilling::MakeReceipt(const std::string& productId, const std::string& transactionID) const {
    nlohmann::ordered_json data{{"orderId", transactionID}, {"packageName", "com.example.app"},
                                {"productId", productId},   {"purchaseTime", 1766620800000},
                                {"purchaseState", 0},       {"purchaseToken", "token-" + transactionID},
                                {"acknowledged", false}};
    std::string json = data.dump();
    auto digest = crypto::Sha1(crypto::AsBytes(json));
    nlohmann::ordered_json payload{{"json", json}, {"signature", crypto::Base64Encode(digest)}};
    return nlohmann::ordered_json{{"Store", store}, {"TransactionID", transactionID}, {"Payload", payload.dump()}}
        .dump();
}

}  // namespace engine::sdk
