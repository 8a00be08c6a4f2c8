#pragma once

#include <cstdint>
#include <string_view>

// The lobby's full-screen panels; the names are printed in logs as they stand.
enum class PanelType : int32_t {
    ConnectFBPanel = 0,
    FbRewardsPanel = 1,
    GameRewardRedeemImmediately = 2,
    GameRewardsPanel = 3,
    FriendPanel = 4,
    StorePanel = 5,
    LevelUpPanel = 6,
    UnLoackGamePanel = 7,
    StorePanelTessomar = 8,
    RedeemPanel = 9,
    ProfilePanel = 10,
    QRcodePanel = 11,
    DailyBounsPanel = 12,
    ShopPanel = 13,
    SettingPanel = 14,
    DailyBingoPanel = 15,
    MailPanel = 16,
    TimeRewardsPanel = 17,
    PurchaseCompletePanel = 18,
    BigWheelPanel = 19,
    PiggyBankPanel = 20,
    DeepLinkRewardPanel = 21,
    AdvPanel = 99,
    Streaming = 100,
};

// The pop-up flow that opened a panel: none (the player or a feature), the lobby start-up flow,
// or the offer flow when credit runs out.
enum class PopType : int32_t { None = 0, Init = 1, Deal = 2 };

// What an advert entry opens.
enum class SystemType : int32_t {
    AdvPanel = 0,
    WebUrl = 1,
    Game = 2,
    LobbySystem = 3,
    ShopPackage = 4,
    VedioStreaming = 5
};

std::string_view PanelTypeName(PanelType type);
std::string_view PopTypeName(PopType type);
