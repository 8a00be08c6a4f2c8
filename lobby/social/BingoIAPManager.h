#pragma once

#include "core/singleton/Singleton.h"
#include "data/models/ShopData.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <string>

// The purchase manager as far as the lobby's start-up goes: the login stage initialises it once
// the tables are loaded, and every start of the lobby stage offers to finish a shop purchase the
// lobby server never confirmed (its receipt stays in the preferences until it does). Buying and
// the store itself come with the shop. Main thread only.
class BingoIAPManager : public Singleton<BingoIAPManager> {
public:
    ::BuyingType buyingType = ::BuyingType::None;

    void Init();
    // Ends at once without a stored receipt; otherwise says so (string 1305) and, on OK, sends it
    // again. Does not wait for the player.
    engine::Coroutine CheckUnfinishedPurchase();
    // Confirms a shop purchase with the lobby server; on success the purchase-complete panel shows
    // the rewards, the stored receipt is cleared, a package joins the player's bought packages and
    // OnBuyComplete is raised. A refusal keeps the receipt.
    engine::Coroutine PurchaseComplete(std::string Receipt, std::string Signature, int32_t ProductIndex,
                                       int32_t ProductType);

    // Puts the manager behind the login and lobby stages' hooks.
    static void BindHooks();

private:
    friend class Singleton<BingoIAPManager>;
    BingoIAPManager() = default;
};
