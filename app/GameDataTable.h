#pragma once

#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "net/DataStruct/BingoService.h"

#include <cstdint>
#include <string>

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
    static engine::Coroutine UpdateBingoBetAmount(
        Pellarine::Lobby::DataStruct::BingoService_UpdateBingoBetAmount_Request request);
    void OnBackToLobby();
};
