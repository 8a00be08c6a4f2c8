#pragma once

#include "app/lobby/RewardFXType.h"
#include "data/models/BaseProductSingleData.h"
#include "data/models/FriendData.h"
#include "data/models/StoreData.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Any.h"
#include "ui/core/PanelTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What the lobby bars and panels need of the lobby stage, the reward features and the social
// features, which install these at start-up. An unset hook does what its comment says.
struct LobbyPanelHooks {
    // The pop-up flow: start it over advert panels; whether one runs (unset: none runs).
    std::function<void(const std::vector<int32_t>& advIds, PopType popType)> initPopPanel;
    std::function<bool()> popFlowIsProcess;
    // The pop-up flow's hide-for-today flag, read when an advert panel of the start-up flow closes.
    std::function<bool()> popHideFlag;
    std::function<void(bool)> setPopHideFlag;
    // The mail data's new-mail flag (unset: false) and the POST that clears it on the server.
    std::function<bool()> newMailFlag;
    std::function<engine::Coroutine()> updateMailNewFlag;
    // The level-up panel's completion notice; unset: the "LevelUpPanel" suspend key is lifted.
    std::function<void()> notifyLevelUpComplete;
    // The profile panel's argument for the player and for a friend; unset: the panel gets none.
    std::function<engine::Any()> playerProfile;
    std::function<engine::Any(const FriendSingleData&)> friendProfile;
    // Opens the single-store panel under `parent`; unset: nothing opens.
    std::function<engine::Coroutine(engine::GameObject* parent, const StoreSingleData& store)> openSingleStore;
    // Analytics and attribution events; unset: not sent. The advert panel's item tap by its click
    // id; a store's tap by its name and what was tapped ("Click").
    std::function<void(int32_t advIndex)> sendOpenAdv;
    std::function<void(const std::string& storeName, const std::string& clickType)> sendStoreInfo;
    std::function<void(const std::string& name, const std::map<std::string, std::string>& values)> sendAttribution;
    // The reward records: a daily bonus day claimed, a rewarded video's reward granted.
    std::function<void(int32_t day)> sendDailyRewards;
    std::function<void()> sendVideoAds;

    // Shows the game-rewards bar of a quests row; unset: the row shows its caption alone.
    std::function<void(engine::GameObject* bar)> showQuestsGameRewards;

    // Buys `product` (its BuyingType set) through the purchase manager; `onNotBought` runs when the
    // store refuses the product or the purchase fails or is cancelled. Unset: nothing is bought and
    // `onNotBought` runs.
    std::function<void(const BaseProductSingleData& product, std::function<void()> onNotBought)> buyProduct;
    // Keeps a store purchase bought for the lucky bonus's paid round or a pig until the lobby server
    // takes it; false when it could not be kept. Unset: false.
    std::function<bool(::BuyingType feature, const std::string& receipt, const std::string& signature,
                       int32_t productIndex, int32_t productType)>
        keepFeaturePurchase;
    // Whether a store purchase kept for the daily bingo draw, the lucky bonus's paid round or a pig
    // still waits for the lobby server to take it. Unset: none waits.
    std::function<bool(::BuyingType feature)> featurePurchaseWaiting;
    // Plays a rewarded video of the advert kind `kind`; exactly one callback runs when it closes.
    // Unset: no video plays and neither runs.
    std::function<void(int32_t kind, std::function<void()> onRewarded, std::function<void()> onClosed)> playRewardVideo;
    // Plays the shared reward effect of `money` credits on the current canvas, of the effect type
    // `effectType` (CustomStartPos starts it at `start`); `credit` runs when its coins land,
    // `finished` when it ends. Unset: both run at once.
    std::function<void(int64_t money, RewardFXType effectType, engine::Transform* start, std::function<void()> credit,
                       std::function<void()> finished)>
        playRewardEffect;

    static LobbyPanelHooks& Instance() {
        static LobbyPanelHooks hooks;
        return hooks;
    }

    // The reward effect through playRewardEffect; unset, or for no money, `credit` and then
    // `finished` run at once.
    static void PlayRewardEffect(int64_t money, RewardFXType effectType, engine::Transform* start,
                                 std::function<void()> credit, std::function<void()> finished) {
        if (const auto& play = Instance().playRewardEffect; play && money > 0) {
            play(money, effectType, start, std::move(credit), std::move(finished));
            return;
        }
        if (credit) credit();
        if (finished) finished();
    }
};
