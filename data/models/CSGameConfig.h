#pragma once

#include "data/models/GameRewardsType.h"
#include "engine/runtime/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellarine::Lobby::DataStruct {
struct GameSettingService_GetGameSetting_Response;
}  // namespace Pellarine::Lobby::DataStruct

namespace Common::Data {

// The server's game settings (copied once per login) and small values kept in the preferences
// store across restarts. Everything is static; main thread only.
class CSGameConfig {
public:
    static inline int32_t FBFirstRewards = 0;
    static inline int32_t FixedTimeRewardsGap = 0;
    static inline int32_t InviteFriendLimit = 0;
    static inline int32_t TimeUpdate = 0;
    static inline int32_t TotalBetMax = 0;
    static inline int32_t GameUpdateTime = 0;
    static inline int32_t CouponTime = 0;
    static inline std::vector<int32_t> OpenGameIdList;
    // Bingo GameType value -> "rtp&newbieExtra&otherExtra".
    static inline engine::OrderedMap<int32_t, std::string> GameRtp;
    static inline int32_t GameRewardMoney = 0;
    static inline GameRewardsType CouponType = GameRewardsType::Coupon;
    static inline int32_t CouponMultiple = 0;
    static inline int32_t NewBieLuckyLevel = 0;
    static inline int32_t NewBieLuckyBouns = 0;
    static inline int32_t LuclyWildStart = 0;
    static inline int32_t LuclyWildEnd = 0;
    static inline int32_t NormalWildStart = 0;
    static inline int32_t NormalWildEnd = 0;
    static inline int32_t LimitMaxLevel = 0;

    // Reads a bingo GameType key by name or number; the bingo layer installs it. Unset: numbers only.
    static inline std::function<std::optional<int32_t>(std::string_view key)> ParseGameType;

    // Copies the settings, rebuilds GameRtp (a key that names no title is logged and skipped) and
    // the open-game list.
    static void SetData(const Pellarine::Lobby::DataStruct::GameSettingService_GetGameSetting_Response& reply);
    // OpenGameIdList = row 1 "Data" of "#game#layout" as integers; empty, with a logged error,
    // when the row is missing or its Data is no list.
    static void SetOpenGameId();

    static std::string LobbyTheme();
    static void SetLobbyTheme(std::string_view value);
    static std::string VariantsBundleTempData();
    static void SetVariantsBundleTempData(std::string_view value);
    static int32_t AvatarIdTemp();
    static void SetAvatarIdTemp(int32_t value);
    static std::string IAPReceiptTemp();
    static void SetIAPReceiptTemp(std::string_view value);
    static std::string IAPSignatureTemp();
    static void SetIAPSignatureTemp(std::string_view value);
    static int32_t IAPProductIndexTemp();
    static void SetIAPProductIndexTemp(int32_t value);
    static int32_t IAPProductTypeTemp();
    static void SetIAPProductTypeTemp(int32_t value);
    static std::string DailyBingoReceiptTemp();
    static void SetDailyBingoReceiptTemp(std::string_view value);
    static std::string DailyBingoSignatureTemp();
    static void SetDailyBingoSignatureTemp(std::string_view value);
    static int32_t DailyBingoProductIndexTemp();
    static void SetDailyBingoProductIndexTemp(int32_t value);
    static int32_t DailyBingoProductTypeTemp();
    static void SetDailyBingoProductTypeTemp(int32_t value);
    static std::string TempDailyStatus();
    static void SetTempDailyStatus(std::string_view value);
    static int32_t TempDailyTimeStamp();
    static void SetTempDailyTimeStamp(int32_t value);
    static std::string TempAchieveStatus();
    static void SetTempAchieveStatus(std::string_view value);
    static bool UnLockGamePopFlag();
    static void SetUnLockGamePopFlag(bool value);
    static int32_t SSID();
    static void SetSSID(int32_t value);
    static bool DailyBounsPopFlag();
    static void SetDailyBounsPopFlag(bool value);
    static std::string PopPanelHideList();
    static void SetPopPanelHideList(std::string_view value);

    static void ClearTempAvatarId() { SetAvatarIdTemp(0); }
    static void ClearTempDaily();
    static void ClearTempAchieve() { SetTempAchieveStatus(""); }
    static void ClearPurchaseTemp();
    static void ClearDailyBingoPurchaseTemp();
};

}  // namespace Common::Data
