/*
 * Sits between the app and the store's billing, keeping the catalogue and the owner's callbacks in
 * static members. Init stores them and connects; the store then reports through a listener whose
 * handlers look up the callbacks when they fire. BuyProductID only starts a purchase, and its
 * outcome arrives later through ProcessPurchase or the failure handler. ProcessPurchase decides by
 * its return value whether the store closes the purchase or keeps it open.
 */
#include "lobby/social/StoreIAPManager.h"

#include "app/CSMessage.h"
#include "app/lobby/LobbyViewSupport.h"
#include "engine/device/Application.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/sdk/Platform.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kLog = "StoreIAPManager";

engine::sdk::IStoreBilling& Store() { return engine::sdk::Platform::Billing(); }

}  // namespace

// The callbacks are stored before connecting, because a purchase left open earlier can be
// delivered as soon as the store is ready.
void StoreIAPManager::Init(std::vector<engine::sdk::ProductDefinition> builder, ProcessPurchaseCallBack processPurchase,
                           PurchaseFailedCallBack purchaseFailed, InitializeFailedCallBack initializeFailed) {
    Builder = std::move(builder);
    processPurchaseCallBack_ = std::move(processPurchase);
    purchaseFailedCallBack_ = std::move(purchaseFailed);
    initializeFailedCallBack_ = std::move(initializeFailed);
    InitializePurchasing();
}

// Does nothing once the store is ready, so it can be called again as a retry. If Init runs again
// by then, the new callbacks take effect but the new catalogue is not passed to the store.
void StoreIAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    engine::sdk::StoreListener listener;
    listener.OnInitialized = [] { engine::Log::Info(kLog, "the store is ready"); };
    listener.OnInitializeFailed = [](engine::sdk::InitializationFailureReason reason) {
        if (initializeFailedCallBack_) initializeFailedCallBack_(std::string(engine::sdk::ToString(reason)));
    };
    listener.ProcessPurchase = &StoreIAPManager::ProcessPurchase;
    listener.OnPurchaseFailed = [](const engine::sdk::Product& product, engine::sdk::PurchaseFailureReason reason) {
        if (purchaseFailedCallBack_) purchaseFailedCallBack_(product, std::string(engine::sdk::ToString(reason)));
    };
    // The catalogue is passed without a move, so it is still there for the retry made by
    // BuyProductID.
    Store().Initialize(std::move(listener), Builder);
}

bool StoreIAPManager::IsInitialized() { return Store().IsInitialized(); }

void StoreIAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Log::Info(kLog, "RestorePurchases FAIL. Not initialized.");
        return;
    }
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform != engine::RuntimePlatform::IPhonePlayer && platform != engine::RuntimePlatform::OSXPlayer) {
        engine::Log::Info(kLog, "RestorePurchases FAIL. Not supported on this platform.");
        return;
    }
    engine::Log::Info(kLog, "RestorePurchases started ...");
    Store().RestoreTransactions([](bool success) {
        engine::Log::Info(kLog, std::string("RestorePurchases continuing: ") + (success ? "true" : "false") +
                                    ". If no further messages, no purchases available to restore.");
    });
}

// True says only that the purchase was handed to the store, not that it was paid. When the store
// is not ready, the call shows message 1302 and tries to connect again, but does not remember the
// product; the player has to tap again. An unknown or unavailable product gives message 1301.
bool StoreIAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        CSMessage::createOkUI(LobbyViewSupport::Msg(1302));
        InitializePurchasing();
        return false;
    }
    const std::optional<engine::sdk::Product> product = Store().WithID(productId);
    if (!product || !product->availableToPurchase) {
        CSMessage::createOkUI(LobbyViewSupport::Msg(1301));
        return false;
    }
    Store().InitiatePurchase(productId);
    return true;
}

engine::sdk::PurchaseProcessingResult StoreIAPManager::ProcessPurchase(const engine::sdk::Product& purchase) {
    // The last argument turns parse exceptions off; a malformed receipt comes back as a discarded
    // value, which the next test catches.
    const auto receipt = nlohmann::ordered_json::parse(purchase.receipt, nullptr, false);
    if (receipt.is_discarded() || !receipt.is_object() || !receipt.contains("Payload") ||
        !receipt["Payload"].is_string()) {
        // Nothing could ever confirm it, so it is not kept open.
        engine::Log::Error(kLog, "a delivered purchase of " + purchase.definition.id + " carries no readable receipt");
        return engine::sdk::PurchaseProcessingResult::Complete;
    }
    // A false answer means the owner could not keep the receipt. Returning Pending here, before
    // the report, also means a redelivered purchase is not reported for the attempts that failed.
    if (processPurchaseCallBack_ && !processPurchaseCallBack_(receipt["Payload"].get<std::string>(),
                                                              purchase.definition.id, purchase.transactionID)) {
        engine::Log::Warning(
            kLog, "a purchase of " + purchase.definition.id + " stays open at the store until it can be kept");
        return engine::sdk::PurchaseProcessingResult::Pending;
    }
    // The report parses the receipt with calls that throw. Containing them here lets a purchase
    // already kept still be completed.
    engine::ContainLogged(kLog, "the purchase report: ", [&] { AppsFlyerSendInAppPurchase(purchase); });
    // The kept receipt stands for the purchase from here until the lobby server accepts it.
    return engine::sdk::PurchaseProcessingResult::Complete;
}

// A missing lobby document or Store section gives an empty string, as does a missing key. A key
// that is not a string throws, which ProcessPurchase contains during the report.
std::string StoreIAPManager::google_public_key() {
    const engine::Settings::Document lobby = engine::Settings::Get("lobby");
    if (!lobby || !lobby->contains("Store") || !(*lobby)["Store"].is_object()) return {};
    return (*lobby)["Store"].value("google_public_key", std::string());
}

void StoreIAPManager::AppsFlyerSendInAppPurchase(const engine::sdk::Product& purchase) {
    const std::string price = purchase.metadata.localizedPrice.ToString();
    const std::string currency = purchase.metadata.isoCurrencyCode;
    const auto receipt = nlohmann::ordered_json::parse(purchase.receipt);
    // The payload is itself JSON inside a string, so it needs a second parse. It must hold
    // "signature" and "json"; if either is absent, at() throws and nothing is sent.
    const auto payload = nlohmann::ordered_json::parse(receipt.at("Payload").get<std::string>());
    engine::sdk::Platform::Attribution().ValidateAndSendInAppPurchase(
        google_public_key(), payload.at("signature").get<std::string>(), payload.at("json").get<std::string>(), price,
        currency, std::nullopt, [](bool valid, const std::string& message) {
            engine::Log::Debug(
                kLog, std::string("[StoreIAPManager]:purchase report ") + (valid ? "valid: " : "refused: ") + message);
        });
}

// Clears only this class's own state. The store's connection is untouched, so IsInitialized may
// still be true afterwards.
void StoreIAPManager::Reset() {
    Builder.clear();
    processPurchaseCallBack_ = {};
    purchaseFailedCallBack_ = {};
    initializeFailedCallBack_ = {};
}
