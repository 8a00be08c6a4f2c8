#include "app/GameAnalyticsController.h"

#include "app/Config.h"
#include "core/EventManager.h"
#include "core/timer/TimerEx.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Wrapping.h"
#include "net/WebService.h"

#include <cmath>
#include <cstdlib>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Pellarine::BingoGame::BingoGameToLobbyUpdate;
using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

namespace {

int64_t CurrentCredit() {
    return GameDatasManager::Contains<Common::Data::UserData>() ? GameDatasManager::Get<Common::Data::UserData>().Credit : 0;
}

void Send(const std::string& gameName, const std::string& kind, int64_t value) {
    if (const auto& send = GameAnalyticsHooks::Instance().sendGameEvent) send(gameName, kind, value);
}

void Flush() {
    if (const auto& flush = GameAnalyticsHooks::Instance().flush) flush();
}

}  // namespace

GameTimerTable::GameTimerTable(int32_t type) : _nowTime(TimerEx::Add(0)), _gameName(BingoTitleNames::Of(type)) {}

void GameTimerTable::OnBackToLobby() {
    const int64_t seconds = TimerEx::CeilDiff(_nowTime);
    const int64_t minutes = static_cast<int64_t>(std::ceil(static_cast<double>(std::llabs(seconds)) / 60.0));
    Send(_gameName, "GameTime", minutes);
}

GameDataTable::GameDataTable(int32_t type) : GameName(BingoTitleNames::Of(type)) { RegisterEvent(); }

void GameDataTable::RegisterEvent() {
    auto* channel = EventManager::BingoGameToLobbyEvent();
    const EventCallback idle = EventCallback::Bind(this, &GameDataTable::OnBingoGameIdle);
    if (channel) channel->AddCallbackOnce(BingoGameToLobbyUpdate::OnBingoGameIdle, idle);
}

void GameDataTable::RemoveEvent() {
    if (auto* channel = EventManager::BingoGameToLobbyEvent())
        channel->RemoveCallback(BingoGameToLobbyUpdate::OnBingoGameIdle, EventCallback::Bind(this, &GameDataTable::OnBingoGameIdle));
}

engine::Coroutine GameDataTable::UpdateBingoBetAmount(BingoService_UpdateBingoBetAmount_Request request) {
    auto reply = std::make_shared<std::optional<BingoService_UpdateBingoBetAmount_Response>>();
    WebService::Post<BingoService_UpdateBingoBetAmount_Response>(
        Config::LobbyServerPath() + "BingoService/UpdateBingoBetAmount", request,
        [reply](BingoService_UpdateBingoBetAmount_Response response) { *reply = std::move(response); }, true,
        WebService::eRequestLevel::LOW, {}, true);
    while (!reply->has_value()) co_yield nullptr;
    if ((*reply)->retstatus && (*reply)->retstatus->IsSucess())
        engine::Log::Info("GameDataTable", "[GameDataTable]:Update Bingo Bet Amount Complete.");
    else
        engine::Log::Error("GameDataTable", "[GameDataTable]:Update Bingo Bet Amount Fail.");
}

void GameDataTable::OnBackToLobby() {
    RemoveEvent();
    Flush();
}

GameWinTable::GameWinTable(int32_t type) : BeforeCredit(CurrentCredit()), _gameName(BingoTitleNames::Of(type)) {}

void GameWinTable::OnBackToLobby() {
    AfterCredit = CurrentCredit();
    const int64_t difference = engine::wrapping::Sub(AfterCredit, BeforeCredit);
    Send(_gameName, difference < 0 ? "Lose" : "Win", difference);
    Flush();
}

void GameAnalyticsController::Initial(int32_t GameID) {
    // The replaced table must not stay on the channel it registered with.
    if (GameData) GameData->RemoveEvent();
    GameTimer = std::make_unique<GameTimerTable>(GameID);
    GameData = std::make_unique<GameDataTable>(GameID);
    GameWin = std::make_unique<GameWinTable>(GameID);
}

void GameAnalyticsController::OnBackToLobby() {
    if (GameTimer) {
        GameTimer->OnBackToLobby();
        GameTimer.reset();
    }
    if (GameData) {
        GameData->RemoveEvent();
        Flush();
        GameData.reset();
    }
    if (GameWin) {
        GameWin->OnBackToLobby();
        GameWin.reset();
    }
}
