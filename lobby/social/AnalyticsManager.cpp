/*
 * Takes the app's analytics records, asks each for its name and data, and passes both to the
 * platform analytics. BindHooks connects the startup, lobby and game hooks to this path, so their
 * callers need not know the record types. SendEvent, SendGameEvent and the hooks built on them end
 * in SendCustomEvent, which sends first and logs afterwards.
 */
#include "lobby/social/AnalyticsManager.h"

#include "app/GameAnalyticsHooks.h"
#include "app/StartupRequestHooks.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/Platform.h"
#include "lobby/social/AnalyticsDailyRewards.h"
#include "lobby/social/AnalyticsGame.h"
#include "lobby/social/AnalyticsLogin.h"
#include "lobby/social/AnalyticsOpenAdv.h"
#include "lobby/social/AnalyticsStoreInfo.h"
#include "lobby/social/AnalyticsVideoAds.h"

using Common::Data::CSGameConfig;

void AnalyticsManager::SendEvent(const ISingleAnalytics& analytics) {
    SendCustomEvent(analytics.EventName(), analytics.EventData());
}

void AnalyticsManager::SendGameEvent(const IAnalyticsGame& analyticsGame) {
    SendCustomEvent(analyticsGame.EventName(), analyticsGame.EventData());
    // Without loaded user data the level counts as 0, which is below any positive beginner level,
    // so the visit goes out as a newbie's.
    const int32_t level = GameDatasManager::Contains<Common::Data::UserData>()
                              ? GameDatasManager::Get<Common::Data::UserData>().Level()
                              : 0;
    // The limit itself is already normal: with a limit of 10, level 9 is newbie and level 10 is
    // not.
    if (level < CSGameConfig::NewBieLuckyLevel)
        SendCustomEvent(analyticsGame.NewbieRTPEventName(), analyticsGame.EventData());
    else
        SendCustomEvent(analyticsGame.NormalRTPlEventName(), analyticsGame.EventData());
}

void AnalyticsManager::SendCustomEvent(const std::string& EventName, const AnalyticsData& Data) {
    engine::sdk::Platform::Analytics().CustomEvent(EventName, Data);
    // One log line per entry, so an event with empty data is sent but leaves no line.
    for (const auto& [key, value] : Data)
        engine::Log::Debug("AnalyticsManager", "[AnalyticsManager]:Send [EventName]:" + EventName + " [Data]:" + key +
                                                   "," + engine::sdk::ToText(value));
}

const std::string& AnalyticsManager::TimeOfHour(int hour) {
    // Hour 0 becomes 24 to land in the last bucket.
    const int fromOne = hour <= 0 ? 24 : hour;
    // Integer division groups three hours: 13 gives 12 / 3 = 4, "[13-15]", and 24 gives 23 / 3 =
    // 7, "[22-24]". The remainder by 8 keeps larger hours inside the array.
    return Times[static_cast<size_t>((fromOne - 1) / 3 % 8)];
}

std::string AnalyticsManager::GetNowTime() { return TimeOfHour(engine::DateTime::Now().Hour()); }

void AnalyticsManager::BindHooks() {
    // Captures nothing, so the lobby stage and the game visits can share it without any lifetime
    // to mind.
    auto game = [](const std::string& name, const std::string& kind, int64_t value) {
        SendGameEvent(AnalyticsGame(name, kind, value));
    };
    StartupRequestHooks::Instance().sendLoginEvent = [](LoginPlatform platform) {
        SendEvent(AnalyticsLogin(platform));
    };
    LobbyStageHooks::Instance().sendGameEvent = game;
    GameAnalyticsHooks::Instance().sendGameEvent = game;
    GameAnalyticsHooks::Instance().flush = [] { engine::sdk::Platform::Analytics().FlushEvents(); };
    LobbyPanelHooks::Instance().sendOpenAdv = [](int32_t advIndex) { SendEvent(AnalyticsOpenAdv(advIndex)); };
    LobbyPanelHooks::Instance().sendStoreInfo = [](const std::string& storeName, const std::string& clickType) {
        SendEvent(AnalyticsStoreInfo(storeName, clickType));
    };
    LobbyPanelHooks::Instance().sendDailyRewards = [](int32_t day) { SendEvent(AnalyticsDailyRewards(day)); };
    LobbyPanelHooks::Instance().sendVideoAds = [] { SendEvent(AnalyticsVideoAds()); };
}
