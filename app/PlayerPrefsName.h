/*
 * Gathers preference keys as compile-time strings, so that the code writing a value and the code
 * reading it back share one spelling. The constants hold no state and do no reading or writing
 * themselves. Each value is distinct, and a new one must be too, since two constants with the same
 * text would overwrite each other's entry.
 */
#pragma once

// The lobby's preference keys. Stored on players' devices: never rename a value.
struct PlayerPrefsName {
    static constexpr const char* Account = "Account";
    static constexpr const char* Password = "Password";
    static constexpr const char* Platform = "Platform";
    static constexpr const char* Server = "Server";
    // These three keys are separate from the sound and push bits that PlayerPrefsSetting packs
    // into "UserSetting"; writing one does not change the other.
    static constexpr const char* MusicOn = "MusicOn";
    static constexpr const char* SoundOn = "SoundOn";
    static constexpr const char* NotificationOn = "NotificationOn";
    static constexpr const char* LobbyTheme = "LobbyTheme";
    static constexpr const char* VariantsBundleTempData = "VariantsBundleTempData";
    static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
    static constexpr const char* BingoGameTakeWinTemp = "BingoGameTakeWinTemp";
    static constexpr const char* BingoGameCreditTemp = "BingoGameCreditTemp";
    static constexpr const char* UserDataUpdateFlag = "UserDataUpdateFlag";
    static constexpr const char* TempLevel = "TempLevel";
    static constexpr const char* TempExp = "TempExp";
    static constexpr const char* GameRewardsTemp = "GameRewardsTemp";
    static constexpr const char* GameRewardsUpdateFlag = "GameRewardsUpdateFlag";
    static constexpr const char* LevelUpPopFlag = "LevelUpPopFlag";
    static constexpr const char* UnLockGamePopFlag = "UnLockGamePopFlag";
    static constexpr const char* AvatarId = "AvatarId";
    // From here to QuestsAchieveTemp the stored text differs from the constant's name, here even
    // in the case of one letter, so search for the value when tracing a stored entry.
    static constexpr const char* TempSSid = "TempSsid";
    static constexpr const char* QuestsDailyTemp = "TempQuestsDaily";
    static constexpr const char* QuestsDailyStampTemp = "TempDailyTimeStamp";
    static constexpr const char* QuestsAchieveTemp = "TempQuestsAchieve";
    // The spelling is part of the stored key, so correcting it would lose the entry already on a
    // device.
    static constexpr const char* DailyBounsPopFlag = "DailyBounsPopFlag";
    static constexpr const char* PopPanelHideList = "PopPanelHideList";
    static constexpr const char* UserHistory = "UserHistory";
    static constexpr const char* UserHistorySendFlag = "UserHistorySendFlag";
    static constexpr const char* RewardAdsNextTime = "RewardAdsNextTime";
    // Four keys that describe one purchase; the DailyBingo four below mirror them under their own
    // names, so the two sets can be stored side by side.
    static constexpr const char* IAPReceipt = "IAPReceipt";
    static constexpr const char* IAPSignature = "IAPSignature";
    static constexpr const char* IAPProductIndex = "IAPProductIndex";
    static constexpr const char* IAPProductType = "IAPProductType";
    static constexpr const char* DailyBingoReceipt = "DailyBingoReceipt";
    static constexpr const char* DailyBingoSignature = "DailyBingoSignature";
    static constexpr const char* DailyBingoProductIndex = "DailyBingoProductIndex";
    static constexpr const char* DailyBingoProductType = "DailyBingoProductType";
};
