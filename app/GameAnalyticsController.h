#pragma once

#include "app/BingoTitleNames.h"
#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "net/DataStruct/BingoService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// Where the game analytics go: the analytics glue installs these; unset, nothing is sent.
struct GameAnalyticsHooks {
    // AnalyticsManager.SendGameEvent(AnalyticsGame(gameName, kind, value)).
    std::function<void(const std::string& gameName, const std::string& kind, int64_t value)> sendGameEvent;
    // Sends what the platform analytics queued.
    std::function<void()> flush;

    static GameAnalyticsHooks& Instance() {
        static GameAnalyticsHooks hooks;
        return hooks;
    }
};

// How long a game visit lasted, in whole minutes rounded up.
class GameTimerTable {
public:
    explicit GameTimerTable(int32_t type);
    void OnBackToLobby();

private:
    double _nowTime = 0;
    std::string _gameName;
};

// The bingo play counters of a visit; registered for the bingo idle notice while measured.
class GameDataTable {
public:
    // Registers for the idle notice; the owner removes it (RemoveEvent) before letting go.
    explicit GameDataTable(int32_t type);
    GameDataTable(const GameDataTable&) = delete;
    GameDataTable& operator=(const GameDataTable&) = delete;

    std::string GameName;
    int32_t SingleBetAmount = 0;
    int64_t BeforeCredit = 0;
    int64_t AfterCredit = 0;
    int32_t TotalBetAmount = 0;
    int32_t BingoTimes = 0;
    int32_t ExtraBallTimes = 0;
    int32_t SpinTimes = 0;
    int32_t TaiChiTimes = 0;

    void RegisterEvent();
    void RemoveEvent();
    void OnBingoGameIdle(const Common::Event::EventParam&) {}
    static engine::Coroutine UpdateBingoBetAmount(Pellarine::Lobby::DataStruct::BingoService_UpdateBingoBetAmount_Request request);
    void OnBackToLobby();
};

// What a visit won or lost.
class GameWinTable {
public:
    explicit GameWinTable(int32_t type);
    void OnBackToLobby();

    int64_t BeforeCredit = 0;
    int64_t AfterCredit = 0;

private:
    std::string _gameName;
};

// Measures a game visit from the opening of a bingo game (or a resume in game mode) to the
// return home (or a pause in game mode).
class GameAnalyticsController {
public:
    static void Initial(int32_t GameID);
    static void OnBackToLobby();

    static inline std::unique_ptr<GameTimerTable> GameTimer;
    static inline std::unique_ptr<GameDataTable> GameData;
    static inline std::unique_ptr<GameWinTable> GameWin;
};
