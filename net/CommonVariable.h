/*
 * Gathers the lobby's fixed names and limits together with its configurable hosts, links, bundle
 * paths and SDK keys. The nested structs of static constants need no set-up, while those with a
 * Values function are single shared holders filled on their first call. Values hands out a mutable
 * reference for IPConfig, NetworkContext and GameBundlePath, so code can change them at run time,
 * and a const one for the attribution and push settings. The remaining types are plain records and
 * enums with no behaviour of their own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pellarine::Lobby {

// Lobby constants and start-up configuration. The host, link and account values come from
// content/settings/lobby.json, read when each holder is first used.
class CommonVariable {
public:
    CommonVariable() = default;

    // "IOS/" on an iPhone, "ANDROID/" on Android, the default folder elsewhere.
    static std::string PlatformFolder();
    // PlatformFolder without its trailing "/".
    static std::string Platform();

    // The constants in these structs are compile-time values and can be used before any settings
    // are read. The string ones are string_views, so they need an explicit std::string conversion
    // before being joined to a std::string with +.
    struct Lobby {
        static constexpr int32_t MAX_CHIP_TYPE_COUNT = 6;
        static constexpr int32_t MAX_CARD_STAR_COUNT = 5;
        static constexpr int32_t MAX_EXPERIENCE_BET_LEVEL = 5;
        static constexpr int32_t PRESENT_DEFAULT_PAGE_SIZE = 100;
        static constexpr std::string_view TokenKey = "QorToken";
    };

    // Here each constant has the same text as its name, unlike some of the sound constants below.
    struct Scenes {
        static constexpr std::string_view MainInitScene = "MainInitScene";
        static constexpr std::string_view SystemMessageScene = "SystemMessageScene";
        static constexpr std::string_view LoginScene = "LoginScene";
        static constexpr std::string_view LobbyScene = "LobbyScene";
        static constexpr std::string_view CommonScene = "CommonScene";
        static constexpr std::string_view MachineSelectScene = "MachineSelectScene";
        static constexpr std::string_view GameScene = "GameScene";
        static constexpr std::string_view HallScene = "HallScene";
    };

    struct LoginSound {
        static constexpr std::string_view Sound_LoginBackground = "Sound_LoginBackground";
    };

    // Use the constants rather than retyping their names, because the name and the text do not
    // always agree in this group.
    struct LobbySound {
        static constexpr std::string_view Sound_GameHallBackground = "Sound_GameHallBackground";
        static constexpr std::string_view Sound_GameHallBackgroundAMB = "Sound_GameHallBackgroundAMB";
        static constexpr std::string_view Sound_ChipMiniGameBackground = "Sound_ChipMiniGameBackground";
        static constexpr std::string_view Sound_ChipMiniGameGetAwards = "Sound_ChipMiniGameGetAwards";
        static constexpr std::string_view Sound_ChipMiniGameShowAwards = "Sound_ChipMiniGameShowAwards";
        static constexpr std::string_view Sound_BackpackSellChip = "Sound_BackpackSellChip";
        static constexpr std::string_view Sound_BackpackStrengthenCard = "Sound_BackpackStrengthenCard";
        static constexpr std::string_view Sound_BackpackStrengthenCardUp = "Sound_BackpackStrengthenCardUp";
        static constexpr std::string_view Sound_BackpackTouchCard = "Sound_BackpackTouchCard";
        static constexpr std::string_view Sound_TimeBonusButton = "Sound_TimeBonusButton";
        static constexpr std::string_view Sound_LuckyWheelBackground = "Sound_LuckyWheelBackground";
        // From here to sound_ADVWindows the text differs from the constant's name: this one stands
        // for "Sound_GeneralMiniWindows". A search for the sound's text won't find the places that
        // use the constant.
        static constexpr std::string_view sound_ShowNormalMsg = "Sound_GeneralMiniWindows";
        static constexpr std::string_view sound_ShowCollectMsg = "Sound_GeneralGetMiniWindows";
        static constexpr std::string_view sound_ShareMiniWindows = "Sound_GeneralShareMiniWindows";
        static constexpr std::string_view sound_ADVWindows = "Sound_ADVWindows_01";
        static constexpr std::string_view Sound_PrivateMessage = "Sound_PrivateMessage";
        static constexpr std::string_view Sound_DailyBonusBackground = "Sound_DailyBonusBackground";
        static constexpr std::string_view Sound_DailyBonusLogIn = "Sound_DailyBonusLogIn";
        static constexpr std::string_view Sound_DailyBonusLogInHit = "Sound_DailyBonusLogInHit";
        static constexpr std::string_view Sound_DailyBonusAppear = "Sound_DailyBonusAppear";
        static constexpr std::string_view Sound_DailyBonusSelect = "Sound_DailyBonusSelect";
        static constexpr std::string_view Sound_DailyBonusScratch = "Sound_DailyBonusScratch";
        static constexpr std::string_view Sound_DailyBonusBoard = "Sound_DailyBonusBoard";
        static constexpr std::string_view Sound_DailyBonusCoinLV1 = "Sound_DailyBonusCoinLV1";
        static constexpr std::string_view Sound_DailyBonusCoinLV2 = "Sound_DailyBonusCoinLV2";
        static constexpr std::string_view Sound_VIPLevelUp = "Sound_VIPLevelUp";
        static constexpr std::string_view Sound_GameLevelUp = "Sound_GameLevelUp";
        static constexpr std::string_view Sound_GachaLottery = "Sound_GachaLottery";
        static constexpr std::string_view Sound_GachaGetReward = "Sound_GachaGetReward";
    };

    struct MachineSelectSound {
        static constexpr std::string_view Sound_SelectMachineBackground = "Sound_SelectMachineBackground";
    };
    struct FishSelectSound {
        static constexpr std::string_view Sound_FishHall_Background = "Sound_FishHall_Background";
    };
    struct BaccaratSelectSound {
        // The text says RoomSelect where the constant says Hall, so one can't be derived from the
        // other.
        static constexpr std::string_view Sound_BaccaratHall_Background = "Sound_BaccaratRoomSelectBackground";
    };
    struct DrabbelinSound {
        static constexpr std::string_view Sound_DrabbelinBallFly = "Sound_DrabbelinBallFly";
        static constexpr std::string_view Sound_DrabbelinIdleBackground = "Sound_DrabbelinIdleBackground";
        static constexpr std::string_view Sound_DrabbelinSquintBall = "Sound_DrabbelinSquintBall";
        static constexpr std::string_view Sound_DrabbelinStartBackground = "Sound_DrabbelinStartBackground";
        static constexpr std::string_view Sound_DrabbelinLoopBackground = "Sound_DrabbelinLoopBackground";
    };

    // Server hosts and content paths (deployment settings).
    struct IPConfig {
        // Each member here is loaded from a key spelled exactly like it. A new member also needs
        // its own TAKE line in IPConfig::Values, or it keeps the default given here.
        int32_t FrontLoginUseIndex = 0;
        std::vector<std::string> FrontServiceHostArray;
        std::string RankServiceCDN;
        std::string RankTopicServiceCDN;
        std::string RankPointServiceCDN;
        std::string AvatarCDNPath;
        std::string DefaultAvatarList;
        std::string LobbyHost;
        // Also the source of GameIcon and the initial BundlePath in GameBundlePath, which read it
        // once, when that holder is first used.
        std::string BundleHost;
        std::string CommonAssetsHost;
        std::string LoginHost;
        std::string LogServerHost;
        std::string TokenGuide;
        std::string StickerCDNPath;
        std::string SMARTFOX;
        std::string ADWindowServiceCDN;
        std::string ADLamboxServiceCDN;
        std::string StaticData;
        std::string BulletinKanban;
        std::string RefreshGameData;
        std::string SFSHost;
        std::string ShopChannelData;
        // Stays 2 when the settings have no SFSType.
        int32_t SFSType = 2;
        std::string GameHistoryPath;

        // Loads the section on the first call and returns the same object from then on.
        static IPConfig& Values();
    };

    // Of these fields, fbFansUrl and officialWebSite come from the settings; the others keep the
    // defaults below until code assigns them.
    struct NetworkContext {
        bool forceUpdate = false;
        std::string gameRegulationUrl;
        std::string fbFansUrl;
        std::string termsOfServiceUrl;
        std::string privacyUrl;
        // The address OpenUpdateURL tries first.
        std::string googlePlayUrl;
        std::string appleStoreUrl;
        std::string apkVersionHelperUrl;
        std::string apkUrl;
        std::string otherStoreUrl;
        std::string officialWebSite;

        // Shared and mutable, so a link assigned here is what later readers such as OpenUpdateURL
        // see.
        static NetworkContext& Values();
        // Opens the store page; the app's details page in the Android store when that fails.
        static void OpenUpdateURL();
    };

    // Holds the bundle locations and the list of games. GameID and GameFolder are parallel, with
    // each folder being the id plus "/", so change them together through SetGameFolder; filling
    // one alone would break the match by index.
    struct GameBundlePath {
        // Starts as three copies of one base address built from BundleHost.
        std::vector<std::string> GameIcon;
        // The one field of this struct read from its own settings section; empty when the key is
        // missing.
        std::string BundleFolder;
        std::string BundlePath;
        std::vector<std::string> GameFolder;
        // Starts with eight ids, "200001" to "200008". Positions in this list are what
        // GetQorGameId takes and GetGameIDIndex returns.
        std::vector<std::string> GameID;
        // Starts with a single false flag and is sized independently of GameID: SetGameFolder does
        // not touch it.
        std::vector<bool> UpdateGame;
        static constexpr std::string_view Slot_BundleName = "scene-slot";
        static constexpr std::string_view BundleFolder_Lobby = "LOBBY/";
        static constexpr std::string_view BundleFolder_CommonAssets = "CommonAssets/";
        // The platform folders must end in "/", since Platform removes the last character without
        // checking it.
        static constexpr std::string_view PlatformType_Android = "ANDROID/";
        static constexpr std::string_view PlatformType_IOS = "IOS/";
        // Same text as the Android folder, so a desktop or editor run uses the Android folder
        // name.
        static constexpr std::string_view PlatformType_Default = "ANDROID/";

        // The first call also loads IPConfig, because the paths are built from its BundleHost.
        static GameBundlePath& Values();
        static void SetBundleURL(std::string value);
        // Takes the ids without a slash and replaces both GameID and GameFolder.
        static void SetGameFolder(std::vector<std::string> value);
        // The id at `idx`, or "" past the end; `idx` must not be negative.
        static std::string GetQorGameId(int32_t idx);
        // The first index of `gameID`, or -1 (logged).
        static int32_t GetGameIDIndex(const std::string& gameID);
        // Replaces the flags only when the lengths differ.
        static void SetUpdateGames(std::vector<bool> value);
        // Changes one flag in place. It throws std::out_of_range for an index outside the current
        // flags and never grows the list.
        static void SetUpdateGames(int32_t index, bool value);
    };

    // Event tokens of the second install-attribution SDK (account values).
    struct AttributionEvents {
        // Each token is read under the key of the same name and stays empty when the settings lack
        // it.
        std::string TutorialDone, Registration, FBBinding, Purchased, QuickLogin, Exp100K, Exp30K, Exp5K, Exp3K,
            Lottery;
        static const AttributionEvents& Values();
    };

    // The push-notification SDK's application id and event key.
    struct PushNotification {
        std::string appId;
        // Stays "Event" unless the settings give another key.
        std::string EventKey = "Event";
        static const PushNotification& Values();
    };

    // Pairs an experience amount with an event name. The amount is 64-bit, so it can exceed the
    // range of int32_t.
    struct ExpUBAEvent {
        int64_t targetExp = 0;
        std::string eventName;
    };

    struct LotteryUBAEvent {
        int32_t uba_event = 0;
        int64_t StartDt = 0;
        int64_t EndDt = 0;
        std::vector<int32_t> Manual;
        int32_t Num = 0;
        std::vector<int32_t> FK;
        int32_t IAPflag = 0;
    };

    // Numbering starts at 1, so a zero converted to this type matches no hall.
    enum class HallID { Experience = 1, Normal = 2, Master = 3, GamebleGod = 4 };
    // Success is 1000, not 0, so compare a code with the enumerator instead of testing it for
    // zero. As a scoped enum it needs a cast to or from an integer.
    enum class ErrorCodeList { Success = 1000, UnKnowError = 10 };

    // Shares GAME, COMBINE and ACTIVITY with SystemCardSource, but the texts start with MARQUEE
    // instead of SYSTEM, so the two sets are not interchangeable.
    struct MarqueeCardSource {
        static constexpr std::string_view GAME = "MARQUEE_GET_CARD_FROM_GAME";
        static constexpr std::string_view COMBINE = "MARQUEE_GET_CARD_FROM_COMBINE";
        static constexpr std::string_view ACTIVITY = "MARQUEE_GET_CARD_FROM_ACTIVITY";
        static constexpr std::string_view GACHA_ACTIVITY = "MARQUEE_GET_CARD_FROM_GACHA_ACTIVITY";
    };
    // Has MAILBOX, which the marquee set lacks, and no counterpart to GACHA_ACTIVITY.
    struct SystemCardSource {
        static constexpr std::string_view GAME = "SYSTEM_GET_CARD_FROM_GAME";
        static constexpr std::string_view COMBINE = "SYSTEM_GET_CARD_FROM_COMBINE";
        static constexpr std::string_view ACTIVITY = "SYSTEM_GET_CARD_FROM_ACTIVITY";
        static constexpr std::string_view MAILBOX = "SYSTEM_GET_CARD_FROM_MAILBOX";
    };
};

}  // namespace Pellarine::Lobby
