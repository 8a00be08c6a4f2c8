/*
 * Ties a table of visit counters to the bingo idle event and, apart from that, posts a bet amount
 * to the lobby server. The constructor subscribes with a callback bound to this object, so
 * RemoveEvent has to run before the object goes away.
 */
#include "app/GameDataTable.h"

#include "app/BingoTitleNames.h"
#include "app/Config.h"
#include "app/GameAnalyticsSend.h"
#include "core/EventManager.h"
#include "engine/runtime/Log.h"
#include "net/WebService.h"

#include <memory>
#include <optional>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Pellarine::BingoGame::BingoGameToLobbyUpdate;
using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

GameDataTable::GameDataTable(int32_t type) : GameName(BingoTitleNames::Of(type)) { RegisterEvent(); }

void GameDataTable::RegisterEvent() {
    auto* channel = EventManager::BingoGameToLobbyEvent();
    const EventCallback idle = EventCallback::Bind(this, &GameDataTable::OnBingoGameIdle);
    if (channel) channel->AddCallbackOnce(BingoGameToLobbyUpdate::OnBingoGameIdle, idle);
}

void GameDataTable::RemoveEvent() {
    if (auto* channel = EventManager::BingoGameToLobbyEvent())
        channel->RemoveCallback(BingoGameToLobbyUpdate::OnBingoGameIdle,
                                EventCallback::Bind(this, &GameDataTable::OnBingoGameIdle));
}

// The request is taken by value because the coroutine can outlive the caller's argument; its frame
// keeps the copy.
engine::Coroutine GameDataTable::UpdateBingoBetAmount(BingoService_UpdateBingoBetAmount_Request request) {
    // Shared with the callback, so a reply that arrives after the coroutine is gone still has
    // somewhere to be written. An empty optional means no reply yet.
    auto reply = std::make_shared<std::optional<BingoService_UpdateBingoBetAmount_Response>>();
    WebService::Post<BingoService_UpdateBingoBetAmount_Response>(
        Config::LobbyServerPath() + "BingoService/UpdateBingoBetAmount", request,
        [reply](BingoService_UpdateBingoBetAmount_Response response) { *reply = std::move(response); }, true,
        WebService::eRequestLevel::LOW, {}, true);
    while (!reply->has_value()) co_yield nullptr;
    // A reply without a status counts as a failure.
    if ((*reply)->retstatus && (*reply)->retstatus->IsSucess())
        engine::Log::Info("GameDataTable", "[GameDataTable]:Update Bingo Bet Amount Complete.");
    else
        engine::Log::Error("GameDataTable", "[GameDataTable]:Update Bingo Bet Amount Fail.");
}

void GameDataTable::OnBackToLobby() {
    RemoveEvent();
    GameAnalyticsSend::Flush();
}
