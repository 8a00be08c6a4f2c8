/*
 * Takes a store purchase from the tap to its reward. Init hands the store its products and
 * callbacks; OnBuyProduct notes an item as under way, and OnProcessPurchase matches the store's
 * delivery to it, or to the catalogue, and lets Route act on what the item was bought for. Route
 * keeps a receipt before passing it on: shop receipts go to PendingPurchases and then to the
 * server through PurchaseComplete, the others are announced to their feature by an event. Shop
 * receipts left without a final answer are offered again by CheckUnfinishedPurchase. underWay_
 * covers the time at the store and confirming_ the time at the server, so neither step runs twice
 * for one purchase.
 */
#include "lobby/social/BingoIAPManager.h"

#include "app/CSMessage.h"
#include "app/LobbyCall.h"
#include "app/MainControl.h"
#include "app/StartupRequestHooks.h"
#include "app/lobby/LobbyPanelHooks.h"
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
#include "lobby/social/PendingPurchases.h"
#include "lobby/social/StoreIAPManager.h"
#include "net/DataStruct/LobbyStatus.h"
#include "net/DataStruct/PackageType.h"
#include "net/DataStruct/ShopService.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

using Common::Data::CSGameConfig;
using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

namespace {

constexpr const char* kLog = "BingoIAPManager";
constexpr const char* kTestSignature = "test-signature";

// The developer test purchase's receipt, in the Google store's form.
std::string TestReceipt() {
    // The layers are nested as text: the purchase is dumped into the payload and the payload into
    // the receipt, so a reader has to parse once per layer.
    const nlohmann::json purchase = {
        {"orderId", "GPA.0000-0000-0000-00000"}, {"productId", "test"}, {"purchaseState", 0}};
    const nlohmann::json payload = {{"json", purchase.dump()}, {"signature", kTestSignature}};
    return nlohmann::json{
        {"Store", "GooglePlay"}, {"TransactionID", "GPA.0000-0000-0000-00000"}, {"Payload", payload.dump()}}
        .dump();
}

// A receipt the server refuses as malformed, or as not matching the player's state (bought before,
// a wrong signature, another item's), is refused again whenever it is sent.
bool ReceiptRefusedForGood(int32_t status) {
    // Every other failure counts as passing, and PurchaseComplete then keeps the receipt for
    // another try.
    return status == LobbyStatus::BadRequest || status == LobbyStatus::RequestRefused;
}

bool PurchaseCompletePanelOpen() {
    const SinglePanel* entry = PanelManager::Instance().Entry(PanelType::PurchaseCompletePanel);
    return entry && entry->IsActive;
}

void SetResourceLoadingMask(bool show) {
    if (MainControl* root = MainControl::Instance()) root->SetMask(MainControl::MaskType::ResourceLoading, show, false);
}

}  // namespace

void BingoIAPManager::Init() {
    buyingType = ::BuyingType::None;
    // A purchase from before this point that is delivered later no longer has an entry here and is
    // looked up in the catalogue instead.
    underWay_.clear();
    std::vector<engine::sdk::ProductDefinition> builder;
    // Without shop data the store is still started, with an empty product list.
    if (GameDatasManager::Contains<Common::Data::ShopData>()) {
        auto& shop = GameDatasManager::Get<Common::Data::ShopData>();
        engine::ContainLogged("BingoIAPManager", "shop tables: ", [&] { shop.SetShopData(); });
        auto add = [&builder](const BaseProductSingleData& item) {
            engine::sdk::ProductDefinition product;
            product.id = item.ProductId;
            // A consumable can be bought again once its last purchase is finished, which suits
            // offers that are sold repeatedly.
            product.type = engine::sdk::ProductType::Consumable;
            product.storeSpecificIds.Set("AppleAppStore", item.ProductId);
            product.storeSpecificIds.Set("GooglePlay", item.ProductId);
            builder.push_back(std::move(product));
        };
        // Products and packages are added as they come; only the system list below is checked
        // against ids already present.
        for (const auto& product : shop.ProductList) add(product);
        for (const auto& package : shop.PackageList) add(package);
        // The features' own products (the red ball, the paid lucky round, the pigs), each once.
        for (const auto& system : shop.SystemList)
            if (std::none_of(builder.begin(), builder.end(),
                             [&](const engine::sdk::ProductDefinition& known) { return known.id == system.ProductId; }))
                add(system);
    }
    StoreIAPManager::Init(
        std::move(builder),
        [](const std::string& payload, const std::string& productId, const std::string& transactionID) {
            return BingoIAPManager::Instance()->OnProcessPurchase(payload, productId, transactionID);
        },
        [](const engine::sdk::Product& product, const std::string& error) {
            BingoIAPManager::Instance()->OnProcessFailed(product, error);
        },
        [](const std::string& error) { BingoIAPManager::Instance()->OnInitializeFailed(error); });
}

// Returns copies in the order the purchases were started, without their callbacks.
std::vector<BaseProductSingleData> BingoIAPManager::purchasesUnderWay() const {
    std::vector<BaseProductSingleData> items;
    for (const UnderWay& purchase : underWay_) items.push_back(purchase.item);
    return items;
}

// Looks in two places, because an item leaves underWay_ on delivery while its receipt may still
// wait for the server. The first check goes by product id, the second by the feature the item is
// for.
bool BingoIAPManager::InFlight(const BaseProductSingleData& data) const {
    if (std::any_of(underWay_.begin(), underWay_.end(),
                    [&](const UnderWay& purchase) { return purchase.item.ProductId == data.ProductId; }))
        return true;
    const auto& waiting = LobbyPanelHooks::Instance().featurePurchaseWaiting;
    // Shop items skip this check, so a shop receipt still waiting does not block the next shop
    // purchase. An unset hook counts as nothing waiting.
    return data.BuyingType != ::BuyingType::Shop && waiting && waiting(data.BuyingType);
}

// onNotBought runs when the store turns the request down at once or reports a failure later. It
// does not run when the tap is ignored as a repeat, nor after a delivery.
void BingoIAPManager::OnBuyProduct(const BaseProductSingleData& data, std::function<void()> onNotBought) {
    // One purchase of an offer at a time: a tap again while the first is at the store, or while
    // its receipt waits for the lobby server, would pay twice for one thing.
    if (InFlight(data)) {
        engine::Log::Warning(kLog, "a purchase of " + data.ProductId + " is under way already; nothing more is bought");
        return;
    }
    // A fresh token travels with the receipt.
    if (MainControl* root = MainControl::Instance()) root->StartRefreshJWT();
    SetResourceLoadingMask(true);
    // Remembers the last item started and is read by AfterPurchase and AfterEditorTestPurchase.
    // Deliveries are matched through underWay_ instead, since several items can be under way
    // together.
    buyingProductData = data;
    // Noted before the store is asked, because its answers are matched against this list.
    underWay_.push_back({data, std::move(onNotBought)});
    if (StoreIAPManager::BuyProductID(data.ProductId)) return;
    // Moved out before the entry is dropped and called last, so the callback may start the same
    // purchase again without InFlight refusing it.
    std::function<void()> notBought = std::move(underWay_.back().onNotBought);
    underWay_.pop_back();
    SetResourceLoadingMask(false);
    if (notBought) notBought();
}

// Removes and returns the entry for a product id. An empty id, from a store that names no product,
// takes the newest entry. With A and then B under way, "A" gives A, an empty id gives B, and "C"
// gives nothing.
std::optional<BingoIAPManager::UnderWay> BingoIAPManager::TakeUnderWay(const std::string& productId) {
    if (underWay_.empty()) return std::nullopt;
    auto found = std::find_if(underWay_.begin(), underWay_.end(),
                              [&](const UnderWay& purchase) { return purchase.item.ProductId == productId; });
    if (found == underWay_.end()) {
        if (!productId.empty()) return std::nullopt;
        found = std::prev(underWay_.end());
    }
    // Moved out first, because erase destroys the entry and invalidates the iterator.
    UnderWay purchase = std::move(*found);
    underWay_.erase(found);
    return purchase;
}

// Rebuilds an item for a delivery that has no entry under way. The lists are searched in the order
// products, packages, system items and the first match wins, so an id found in both the first and
// the last is treated as a shop item.
std::optional<BaseProductSingleData> BingoIAPManager::CatalogueItem(const std::string& productId) {
    if (productId.empty() || !GameDatasManager::Contains<Common::Data::ShopData>()) return std::nullopt;
    const auto& shop = GameDatasManager::Get<Common::Data::ShopData>();
    // Works on a copy, so setting the use leaves the shared catalogue as it is.
    auto soldFor = [](const BaseProductSingleData& product, ::BuyingType use) {
        BaseProductSingleData item = product;
        item.BuyingType = use;
        return item;
    };
    for (const auto& product : shop.ProductList)
        if (product.ProductId == productId) return soldFor(product, ::BuyingType::Shop);
    for (const auto& package : shop.PackageList)
        if (package.ProductId == productId) return soldFor(package, ::BuyingType::Shop);
    for (const auto& system : shop.SystemList)
        if (system.ProductId == productId) return soldFor(system, shop.SystemProductUse(productId));
    return std::nullopt;
}

// The result tells the store whether the purchase is finished: true closes it, false leaves it
// open there. False is therefore kept for cases where a later delivery could still succeed.
bool BingoIAPManager::OnProcessPurchase(const std::string& payload, const std::string& productId,
                                        const std::string& transactionID) {
    std::optional<UnderWay> underWay = TakeUnderWay(productId);
    // Only a purchase started by OnBuyProduct has put up the mask, so only such a one takes it
    // down; a late delivery must not lift a mask that something else is showing.
    const bool asked = underWay.has_value();
    std::optional<BaseProductSingleData> item;
    if (underWay) item = std::move(underWay->item);
    if (!item) {
        // Delivered again at a start, or late: bought for what the catalogue's item is sold for.
        item = CatalogueItem(productId);
        if (!item) {
            engine::Log::Warning(kLog, "a purchase was delivered that nothing under way or in the catalogue asked for");
            // A named product stays open at the store, for a catalogue that knows it; one without
            // a name could never be matched.
            return productId.empty();
        }
    }
    // With the last argument false, malformed text yields a discarded value instead of an
    // exception.
    const auto decoded = nlohmann::ordered_json::parse(payload, nullptr, false);
    // The order matters: the value must be an object before its keys are looked up, and each key
    // must exist before it is read, because [] with an absent key is undefined on a const json
    // value.
    if (decoded.is_discarded() || !decoded.is_object() || !decoded.contains("json") || !decoded["json"].is_string() ||
        !decoded.contains("signature") || !decoded["signature"].is_string()) {
        // Nothing can confirm it; the lobby is not left waiting behind the mask.
        engine::Log::Error(kLog, "a delivered purchase of " + item->ProductId + " has no receipt and signature");
        if (asked) SetResourceLoadingMask(false);
        return true;
    }
    // The inner receipt is passed on as the exact text that arrived. A Google Play signature is
    // made over that text, so parsing and writing it anew could break the match.
    const bool kept =
        Route(*item, decoded["json"].get<std::string>(), decoded["signature"].get<std::string>(), transactionID);
    if (asked) SetResourceLoadingMask(false);
    return kept;
}

// Entry for a caller that already holds a receipt. The use comes from the last item started, index
// and type from the caller; without a started item nothing happens.
void BingoIAPManager::AfterPurchase(std::string Receipt, std::string Signature, int32_t ProductIndex,
                                    int32_t ProductType) {
    if (!buyingProductData) return;
    BaseProductSingleData item = *buyingProductData;
    item.Index = ProductIndex;
    item.ProductType = ProductType;
    Route(item, std::move(Receipt), std::move(Signature), {});
}

// Returns true when the store may close the purchase and false when the receipt could not be kept.
// The strings are taken by value because the branches move them on, so a branch must save its copy
// before it moves them.
bool BingoIAPManager::Route(const BaseProductSingleData& item, std::string Receipt, std::string Signature,
                            const std::string& transactionID) {
    switch (item.BuyingType) {
        case ::BuyingType::Shop: {
            // This receipt is already kept and its request is running, so a second delivery needs
            // no further request.
            if (std::find(confirming_.begin(), confirming_.end(), Receipt) != confirming_.end()) return true;
            if (!PendingPurchases::Add({Receipt, Signature, item.Index, item.ProductType, transactionID})) {
                engine::Log::Error(kLog,
                                   "the receipt of " + item.ProductId + " could not be kept; the store keeps it open");
                return false;
            }
            // Bound to the web service, so it outlives the panels; it shows and hides its own mask.
            CoroutineV2::Single(
                PurchaseComplete(std::move(Receipt), std::move(Signature), item.Index, item.ProductType))
                ->Start(&WebService::Instance());
            // True as soon as the receipt is kept, without waiting for the server, because from
            // here on PendingPurchases can supply it again.
            return true;
        }
        case ::BuyingType::DailyBonus:
            // Saved before the strings are moved into the event, which leaves them unspecified.
            // The saved copy also stays when there is no lobby channel to tell.
            SetDailyBingoPurchaseTemp(Receipt, Signature, item.Index, item.ProductType);
            if (auto* lobby = Common::Event::EventManager::LobbyEvent())
                lobby->DispatchCallback(
                    Common::Event::EventTable::LobbyUpdate::OnDailyBingoPurchasesComplete,
                    engine::ObjectArray{engine::Any(std::move(Receipt)), engine::Any(std::move(Signature)),
                                        engine::Any(item.Index), engine::Any(item.ProductType)});
            return true;
        case ::BuyingType::LuckyBonusGame:
        case ::BuyingType::PiggyBank: {
            // Kept before the feature hears of it, so a receipt the server never answered is sent
            // again when the feature next opens.
            const auto& keep = LobbyPanelHooks::Instance().keepFeaturePurchase;
            // A missing hook counts as not kept: without a saved copy the store has to hold on to
            // the purchase.
            if (!keep || !keep(item.BuyingType, Receipt, Signature, item.Index, item.ProductType)) {
                engine::Log::Error(kLog,
                                   "the receipt of " + item.ProductId + " could not be kept; the store keeps it open");
                return false;
            }
            engine::ObjectArray purchase{engine::Any(std::move(Receipt)), engine::Any(std::move(Signature)),
                                         engine::Any(item.Index), engine::Any(item.ProductType)};
            // Both features get the same four values, receipt, signature, index and type in that
            // order; only the channel and the event differ.
            if (item.BuyingType == ::BuyingType::LuckyBonusGame) {
                if (auto* channel = Common::Event::EventManager::TimeRewardsEvent())
                    channel->DispatchCallback(
                        Common::Event::EventTable::TimeRewardsUpdate::OnLuckyGamePurchasesComplete, purchase);
            } else if (auto* channel = Common::Event::EventManager::PiggyBankEvent()) {
                channel->DispatchCallback(Common::Event::EventTable::PiggyBankUpdate::OnPiggyBankPurchasesComplete,
                                          purchase);
            }
            return true;
        }
        case ::BuyingType::None: return true;
    }
    return true;
}

void BingoIAPManager::OnProcessFailed(const engine::sdk::Product& product, const std::string& error) {
    engine::Log::Warning(kLog, "the purchase of " + product.definition.id + " failed: " + error);
    // Only a purchase under way holds the mask; a failure of nothing asked for changes nothing.
    std::optional<UnderWay> purchase = TakeUnderWay(product.definition.id);
    // The failure of one product leaves the entries of others in place, since the entry is taken
    // by product id.
    if (!purchase) return;
    SetResourceLoadingMask(false);
    // Called after the entry is gone and the mask is down, so it can safely offer the purchase
    // again.
    if (purchase->onNotBought) purchase->onNotBought();
}

// Plays through a purchase without the store. A shop item gets its reward panel at once with a
// fixed reward and no server request, while a feature's item goes through Route with the test
// receipt and so takes the feature's usual path.
void BingoIAPManager::AfterEditorTestPurchase() {
    if (!buyingProductData) return;
    const BaseProductSingleData item = *buyingProductData;
    if (item.BuyingType == ::BuyingType::Shop) {
        engine::ObjectArray args;
        // The same nested form as the server's rewards, a list of rows of numbers, because the
        // panel is opened with the same argument.
        args.push_back(engine::Any(std::vector<std::vector<int64_t>>{{2, 0, 100000}}));
        CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(
            PanelType::PurchaseCompletePanel, LobbyViewSupport::NowCanvas(), PopType::None, std::move(args)));
        if (item.ProductType == static_cast<int32_t>(PackageType::OncePackage)) {
            auto& user = GameDatasManager::Get<Common::Data::UserData>();
            // The list is optional and has to exist before an index can be added.
            if (!user.IapPackageList) user.IapPackageList.emplace();
            user.IapPackageList->push_back(item.Index);
        }
        SetIAPPurchaseTemp("", "", 0, 0);
    } else {
        Route(item, TestReceipt(), kTestSignature, {});
    }
    SetResourceLoadingMask(false);
}

void BingoIAPManager::OnInitializeFailed(const std::string& error) {
    // Init shows no mask, so there is none to lift here.
    engine::Log::Warning(kLog, "the store did not start: " + error);
}

// The four values describe one purchase and are written together, so that no receipt ends up
// beside another purchase's index.
void BingoIAPManager::SetIAPPurchaseTemp(const std::string& Receipt, const std::string& Signature, int32_t ProductIndex,
                                         int32_t ProductType) {
    CSGameConfig::SetIAPReceiptTemp(Receipt);
    CSGameConfig::SetIAPSignatureTemp(Signature);
    CSGameConfig::SetIAPProductIndexTemp(ProductIndex);
    CSGameConfig::SetIAPProductTypeTemp(ProductType);
}

// Daily bonus purchases have values of their own, so saving one leaves those of SetIAPPurchaseTemp
// alone.
void BingoIAPManager::SetDailyBingoPurchaseTemp(const std::string& Receipt, const std::string& Signature,
                                                int32_t ProductIndex, int32_t ProductType) {
    CSGameConfig::SetDailyBingoReceiptTemp(Receipt);
    CSGameConfig::SetDailyBingoSignatureTemp(Signature);
    CSGameConfig::SetDailyBingoProductIndexTemp(ProductIndex);
    CSGameConfig::SetDailyBingoProductTypeTemp(ProductType);
}

// Nothing is sent until the player answers the message. The receipts are gathered inside the
// callback, so the list is the one that holds at that moment and not when the message opened.
engine::Coroutine BingoIAPManager::CheckUnfinishedPurchase() {
    if (PendingPurchases::Empty()) co_return;
    CSMessage::createOkUI(LobbyViewSupport::Msg(1305), [](const engine::ObjectArray&) {
        std::vector<std::string> receipts;
        for (const PendingPurchases::Entry& entry : PendingPurchases::All()) receipts.push_back(entry.Receipt);
        // Bound to the web service, so it outlives every panel.
        CoroutineV2::Single(BingoIAPManager::Instance()->ConfirmEach(std::move(receipts)))
            ->Start(&WebService::Instance());
    });
}

// Takes the list by value, because the coroutine outlives the callback that built it. Each
// confirmation is awaited before the next begins, so with two receipts the second is sent only
// after the first has its answer.
engine::Coroutine BingoIAPManager::ConfirmEach(std::vector<std::string> receipts) {
    for (const std::string& receipt : receipts) {
        // Each is read again: an earlier confirmation or a delivery may have settled it meanwhile.
        for (const PendingPurchases::Entry& entry : PendingPurchases::All()) {
            if (entry.Receipt != receipt) continue;
            co_yield PurchaseComplete(entry.Receipt, entry.Signature, entry.ProductIndex, entry.ProductType);
            // PurchaseComplete may have removed this entry, so the walk over the entries must not
            // go on after it.
            break;
        }
    }
}

engine::Coroutine BingoIAPManager::PurchaseComplete(std::string Receipt, std::string Signature, int32_t ProductIndex,
                                                    int32_t ProductType) {
    // The check and the insertion below run without a pause between them, so two calls for one
    // receipt cannot both get through.
    if (std::find(confirming_.begin(), confirming_.end(), Receipt) != confirming_.end()) co_return;
    confirming_.push_back(Receipt);
    SetResourceLoadingMask(true);
    ShopService_Purchase_Request request;
    // Copied, unlike the signature, because the receipt is still needed after the answer to clear
    // confirming_ and PendingPurchases.
    request.Receipt = Receipt;
    request.Signature = std::move(Signature);
    request.ProductIndex = ProductIndex;
    request.ProductType = ProductType;
    auto call = LobbyCall<ShopService_Purchase_Response>::Post("ShopService/Purchase", request);
    while (!call->arrived) co_yield nullptr;
    // Released as soon as the answer is in and before any wait for a panel. The check at the start
    // allows one entry per receipt, so the find hits the one added above.
    confirming_.erase(std::find(confirming_.begin(), confirming_.end(), Receipt));

    if (call->IsSucess()) {
        // Forgotten first: a restart from here on must not offer an accepted receipt again.
        PendingPurchases::Remove(Receipt);
        // An answer without a reward list is treated like one with an empty list.
        const std::vector<std::vector<int64_t>> rewards =
            call->reply.rewards.value_or(std::vector<std::vector<int64_t>>{});
        if (rewards.empty()) {
            // Credited before (its answer went missing): the server's credit already holds it.
            co_yield MainControl::GetAccountInfo({});
        } else {
            // One reward panel at a time: the panel of a purchase made while another's is still
            // open waits for its Collect, or it would be refused and its credits never reach the bar.
            if (PurchaseCompletePanelOpen()) {
                // The mask comes down during the wait so the player can reach Collect on the open
                // panel, and goes up again before the next panel is added.
                SetResourceLoadingMask(false);
                while (PurchaseCompletePanelOpen()) co_yield nullptr;
                SetResourceLoadingMask(true);
            }
            engine::ObjectArray args;
            args.push_back(engine::Any(rewards));
            co_yield PanelManager::Instance().AddObject(PanelType::PurchaseCompletePanel, LobbyViewSupport::NowCanvas(),
                                                        PopType::None, std::move(args));
            // Records the package in the local user data at once, on the branch where this answer
            // brought the rewards.
            if (ProductType == static_cast<int32_t>(PackageType::OncePackage)) {
                auto& user = GameDatasManager::Get<Common::Data::UserData>();
                if (!user.IapPackageList) user.IapPackageList.emplace();
                user.IapPackageList->push_back(ProductIndex);
            }
        }
        // Sent after both kinds of success, new rewards or a refreshed account, but not after a
        // refusal or an error.
        if (auto* lobby = Common::Event::EventManager::LobbyEvent())
            lobby->DispatchCallback(Common::Event::EventTable::LobbyUpdate::OnBuyComplete, engine::ObjectArray{});
    } else if (ReceiptRefusedForGood(call->status)) {
        // Kept, it would be offered and refused at every start; the store finished it already.
        PendingPurchases::Remove(Receipt);
        engine::Log::Warning(
            kLog, "the server refused a receipt for good (" + std::to_string(call->status) + "); it is not sent again");
        CSMessage::createOkUI(LobbyViewSupport::Msg(1310));
    } else if (MainControl* root = MainControl::Instance()) {
        // The receipt stays for the next start. No game is held for it: no panel would lift the hold.
        const std::optional<RetStatus>& status = call->reply.retstatus;
        // A missing status or message becomes an empty text, so the optional is never read while
        // empty.
        root->CommonResponseError(call->status, status && status->statusMsg ? *status->statusMsg : "");
    }
    // Every answer ends here, accepted, refused or failed. The one earlier return comes before the
    // mask is shown.
    SetResourceLoadingMask(false);
}

// Connects the manager to the start-up, lobby stage and panel code through hooks. Each lambda asks
// for the instance when it is called, so binding captures no pointer.
void BingoIAPManager::BindHooks() {
    StartupRequestHooks::Instance().purchaseManagerInit = [] { BingoIAPManager::Instance()->Init(); };
    LobbyStageHooks::Instance().checkUnfinishedPurchases = [] {
        return BingoIAPManager::Instance()->CheckUnfinishedPurchase();
    };
    LobbyPanelHooks::Instance().buyProduct = [](const BaseProductSingleData& product,
                                                std::function<void()> onNotBought) {
        BingoIAPManager::Instance()->OnBuyProduct(product, std::move(onNotBought));
    };
    PanelManager::Hooks().buyPackage = [](int32_t packageId) {
        if (!GameDatasManager::Contains<Common::Data::ShopData>()) return;
        const auto& packages = GameDatasManager::Get<Common::Data::ShopData>().PackageList;
        // Package ids count from 1: with five packages, 1 is packages[0] and 5 is packages[4],
        // while 0 and 6 are ignored.
        if (packageId < 1 || static_cast<size_t>(packageId) > packages.size()) return;
        // A copy, so marking it as a shop purchase, which decides its branch in Route, does not
        // alter the catalogue.
        BaseProductSingleData package = packages[static_cast<size_t>(packageId) - 1];
        package.BuyingType = ::BuyingType::Shop;
        BingoIAPManager::Instance()->OnBuyProduct(package);
    };
}
