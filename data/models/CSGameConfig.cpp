/*
 * Keeps two kinds of lobby configuration. SetData copies the server's game settings into static
 * fields, rebuilds the per-title GameRtp table and finishes by taking the open game list from the
 * local tables, which must be loaded by then. The remaining accessors store nothing in memory:
 * each getter and setter goes straight to PlayerPrefs under a fixed key. The small helpers at the
 * top give these accessors their defaults, and the Clear methods reset related groups of keys.
 */
#include "data/models/CSGameConfig.h"

#include "data/CSSettingsV3.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "net/DataStruct/GameSettingService.h"
#include "net/json/JsonMapper.h"

namespace Common::Data {

namespace {

using engine::PlayerPrefs;

// The fallback is what a key that was never written reads as; it is empty unless the caller names
// one.
std::string Text(std::string_view key, std::string_view fallback = {}) { return PlayerPrefs::GetString(key, fallback); }
void SetText(std::string_view key, std::string_view value) { PlayerPrefs::SetString(key, value); }
int32_t Int(std::string_view key) { return PlayerPrefs::GetInt(key, 0); }
void SetInt(std::string_view key, int32_t value) { PlayerPrefs::SetInt(key, value); }
// PlayerPrefs has no boolean, so flags are stored as 1 or 0; a missing key reads as false, and any
// other nonzero number as true.
bool Flag(std::string_view key) { return PlayerPrefs::GetInt(key, 0) != 0; }
void SetFlag(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

// Turns a gamertp key into a title number. When ParseGameType is bound its answer is final, even
// if it is none; the integer reading serves only without it.
std::optional<int32_t> ParseKey(std::string_view key) {
    if (CSGameConfig::ParseGameType) return CSGameConfig::ParseGameType(key);
    const std::optional<int64_t> number = JsonMapper::ParseInteger(key);
    // Checked in 64 bits before narrowing: "12" gives 12, while "3000000000" exceeds INT32_MAX and
    // gives none instead of wrapping to a negative title.
    if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*number);
}

}  // namespace

void CSGameConfig::SetData(const Pellarine::Lobby::DataStruct::GameSettingService_GetGameSetting_Response& reply) {
    // A reply without settings is treated as a default-constructed GameSetting, so every field
    // below is overwritten and nothing survives from an earlier reply.
    const Pellarine::Lobby::DataStruct::GameSetting setting =
        reply.gameSetting.value_or(Pellarine::Lobby::DataStruct::GameSetting{});
    FBFirstRewards = setting.fbrewards;
    FixedTimeRewardsGap = setting.timerewardsgap;
    InviteFriendLimit = setting.friendsmax;
    TimeUpdate = setting.timeupdate;
    TotalBetMax = setting.totalbetmax;
    GameUpdateTime = setting.gameupdate;
    CouponTime = setting.coupontime;
    GameRewardMoney = setting.couponmoney;
    CouponMultiple = setting.couponmultiple;
    NewBieLuckyLevel = setting.newlucklevel;
    NewBieLuckyBouns = setting.newluckbouns;
    CouponType = static_cast<GameRewardsType>(setting.coupontype);
    LuclyWildStart = setting.luclywildstart;
    LuclyWildEnd = setting.luclywildend;
    NormalWildStart = setting.normalwildstart;
    NormalWildEnd = setting.normalwildend;
    LimitMaxLevel = setting.limitmaxlevel;

    // Emptied even when the reply has no gamertp, so titles missing from the new reply do not keep
    // their old values.
    GameRtp.Clear();
    if (setting.gamertp) {
        for (const auto& [key, value] : *setting.gamertp) {
            // A title this client does not know must not stop the rest of the settings.
            const std::optional<int32_t> type = ParseKey(key);
            if (!type) {
                engine::Log::Warning("CSGameConfig", "gamertp: no bingo title " + key + ", skipped");
                continue;
            }
            GameRtp.Set(*type, value);
        }
    }
    SetOpenGameId();
}

// Can be called by itself to refresh the list from the tables. Either failure below empties the
// list, so games from an earlier call do not stay open.
void CSGameConfig::SetOpenGameId() {
    // Item(1) looks up the one layout row used here; its Data column holds the array of game ids.
    const auto* row = CSSettingsV3::Game()->Layout()->Item(1);
    // Without the layout the lobby has no games to show; that is broken table data, said so.
    if (!row) {
        engine::Log::Error("CSGameConfig", "#game#layout has no row 1: the lobby lists no games");
        OpenGameIdList.clear();
    } else if (!row->Data.IsArray()) {
        engine::Log::Error("CSGameConfig", "#game#layout row 1: Data " + row->Data.ToString() +
                                               " is no list of game ids: the lobby lists no games");
        OpenGameIdList.clear();
    } else {
        OpenGameIdList = row->Data.ToIntArray();
    }
}

// Reads "normal" until a theme has been stored; the other text getters here read as empty in that
// case.
std::string CSGameConfig::LobbyTheme() { return Text("LobbyTheme", "normal"); }
void CSGameConfig::SetLobbyTheme(std::string_view value) { SetText("LobbyTheme", value); }
std::string CSGameConfig::VariantsBundleTempData() { return Text("VariantsBundleTempData"); }
void CSGameConfig::SetVariantsBundleTempData(std::string_view value) { SetText("VariantsBundleTempData", value); }
// Method and key differ in several pairs, as here with "AvatarId". The key is what identifies the
// stored value, so renaming it would leave existing data unread.
int32_t CSGameConfig::AvatarIdTemp() { return Int("AvatarId"); }
void CSGameConfig::SetAvatarIdTemp(int32_t value) { SetInt("AvatarId", value); }
std::string CSGameConfig::IAPReceiptTemp() { return Text("IAPReceipt"); }
void CSGameConfig::SetIAPReceiptTemp(std::string_view value) { SetText("IAPReceipt", value); }
std::string CSGameConfig::IAPSignatureTemp() { return Text("IAPSignature"); }
void CSGameConfig::SetIAPSignatureTemp(std::string_view value) { SetText("IAPSignature", value); }
// Zero is both the default and the cleared value, so this number alone does not show whether a
// purchase is stored.
int32_t CSGameConfig::IAPProductIndexTemp() { return Int("IAPProductIndex"); }
void CSGameConfig::SetIAPProductIndexTemp(int32_t value) { SetInt("IAPProductIndex", value); }
int32_t CSGameConfig::IAPProductTypeTemp() { return Int("IAPProductType"); }
void CSGameConfig::SetIAPProductTypeTemp(int32_t value) { SetInt("IAPProductType", value); }
// The daily bingo purchase has four keys of its own, so it and the IAP purchase can be stored at
// the same time without overwriting each other.
std::string CSGameConfig::DailyBingoReceiptTemp() { return Text("DailyBingoReceipt"); }
void CSGameConfig::SetDailyBingoReceiptTemp(std::string_view value) { SetText("DailyBingoReceipt", value); }
std::string CSGameConfig::DailyBingoSignatureTemp() { return Text("DailyBingoSignature"); }
void CSGameConfig::SetDailyBingoSignatureTemp(std::string_view value) { SetText("DailyBingoSignature", value); }
int32_t CSGameConfig::DailyBingoProductIndexTemp() { return Int("DailyBingoProductIndex"); }
void CSGameConfig::SetDailyBingoProductIndexTemp(int32_t value) { SetInt("DailyBingoProductIndex", value); }
int32_t CSGameConfig::DailyBingoProductTypeTemp() { return Int("DailyBingoProductType"); }
void CSGameConfig::SetDailyBingoProductTypeTemp(int32_t value) { SetInt("DailyBingoProductType", value); }
std::string CSGameConfig::TempDailyStatus() { return Text("TempQuestsDaily"); }
void CSGameConfig::SetTempDailyStatus(std::string_view value) { SetText("TempQuestsDaily", value); }
int32_t CSGameConfig::TempDailyTimeStamp() { return Int("TempDailyTimeStamp"); }
void CSGameConfig::SetTempDailyTimeStamp(int32_t value) { SetInt("TempDailyTimeStamp", value); }
std::string CSGameConfig::TempAchieveStatus() { return Text("TempQuestsAchieve"); }
void CSGameConfig::SetTempAchieveStatus(std::string_view value) { SetText("TempQuestsAchieve", value); }
bool CSGameConfig::UnLockGamePopFlag() { return Flag("UnLockGamePopFlag"); }
void CSGameConfig::SetUnLockGamePopFlag(bool value) { SetFlag("UnLockGamePopFlag", value); }
// Stored under "TempSsid", and 0 when none has been saved.
int32_t CSGameConfig::SSID() { return Int("TempSsid"); }
void CSGameConfig::SetSSID(int32_t value) { SetInt("TempSsid", value); }
bool CSGameConfig::DailyBounsPopFlag() { return Flag("DailyBounsPopFlag"); }
void CSGameConfig::SetDailyBounsPopFlag(bool value) { SetFlag("DailyBounsPopFlag", value); }
std::string CSGameConfig::PopPanelHideList() { return Text("PopPanelHideList"); }
void CSGameConfig::SetPopPanelHideList(std::string_view value) { SetText("PopPanelHideList", value); }

// Resets the daily status together with its time stamp, so neither is left paired with an old
// partner. The achievement status under "TempQuestsAchieve" stays.
void CSGameConfig::ClearTempDaily() {
    SetTempDailyStatus("");
    SetTempDailyTimeStamp(0);
}

// Writes empty and zero values and does not delete the keys; through the getters this reads the
// same as never stored. All four belong to one purchase, so a new field of it needs its reset
// here.
void CSGameConfig::ClearPurchaseTemp() {
    SetIAPReceiptTemp("");
    SetIAPSignatureTemp("");
    SetIAPProductIndexTemp(0);
    SetIAPProductTypeTemp(0);
}

// The same reset for the daily bingo keys; a pending IAP purchase is left as it was.
void CSGameConfig::ClearDailyBingoPurchaseTemp() {
    SetDailyBingoReceiptTemp("");
    SetDailyBingoSignatureTemp("");
    SetDailyBingoProductIndexTemp(0);
    SetDailyBingoProductTypeTemp(0);
}

}  // namespace Common::Data
