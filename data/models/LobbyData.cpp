/*
 * Builds the lobby's game and advert lists by matching lists of ids against settings-table rows,
 * and owns the mail box. InitLobbyData runs both builders; SetGameIconData reads
 * CSGameConfig::OpenGameIdList, so that list must be filled before it. A game entry asks the
 * shell's hook for its loader while it is being constructed, so the hook must be installed earlier
 * still.
 */
#include "data/models/LobbyData.h"

#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/models/AdvData.h"
#include "data/models/CSGameConfig.h"
#include "engine/runtime/Log.h"

GameIconSingleData::GameIconSingleData(int32_t gameId, ::GameStatus gameStatus, ::LobbyGameType lobbyGameType,
                                       int32_t unLockLevel)
    : GameId(gameId), GameStatus(gameStatus), LobbyGameType(lobbyGameType), UnLockLevel(unLockLevel) {
    const bool playable = lobbyGameType == ::LobbyGameType::SlotGame || lobbyGameType == ::LobbyGameType::BingoGame;
    auto& makeLoader = LobbyShellHooks::Instance().makeSingleLoader;
    // Without an installed hook SingleLoader stays null even for a slot or bingo game.
    if (playable && makeLoader) SingleLoader = makeLoader(gameId, static_cast<int32_t>(lobbyGameType));
}

namespace Common::Data {

MailData& LobbyData::MailAllDatas() {
    // Created on first use, so even Clear makes a mail box when there is none.
    if (!mailAllDatas_) mailAllDatas_ = std::make_unique<MailData>();
    return *mailAllDatas_;
}

engine::Coroutine LobbyData::InitLobbyData() {
    // An empty list counts as not built, so after Clear the next call rebuilds it.
    if (!GameList || GameList->empty()) GameList = SetGameIconData();
    AdvIconList = SetAdvIconData();
    co_return;
}

LobbyData::GameIconList LobbyData::SetGameIconData() const {
    GameIconList list;
    const auto& games = *CSSettingsV3::Game()->GameId();
    for (int32_t gameId : CSGameConfig::OpenGameIdList) {
        const auto* row = games.Item(gameId);
        if (!row) {
            engine::Log::Warning("LobbyData", "open game " + std::to_string(gameId) + " has no #game#gameId row");
            continue;
        }
        list.push_back(std::make_shared<GameIconSingleData>(
            gameId, static_cast<GameStatus>(row->Status), static_cast<LobbyGameType>(row->Gametype), row->UnlockLevel));
    }
    return list;
}

LobbyData::AdvIconDataList LobbyData::SetAdvIconData() const {
    AdvIconDataList list;
    const auto& adverts = *CSSettingsV3::Adv()->AdvList();
    for (int32_t advId : GameDatasManager::Get<AdvData>().AdvIconList) {
        const auto* row = adverts.Item(advId);
        // Unlike a game without a row, an advert without one is dropped with no log.
        if (!row) continue;
        list.push_back(std::make_shared<AdvIconSingleData>(advId, row->ClickList[0].IntValue(), row->AdDisplayType));
    }
    return list;
}

// Returns 0 both for the first game and for an id that is not found, so 0 alone does not prove a
// match.
int32_t LobbyData::GetGameIconIdxById(int32_t gameId) const {
    if (!GameList) return 0;
    for (size_t i = 0; i < GameList->size(); ++i)
        if ((*GameList)[i]->GameId == gameId) return static_cast<int32_t>(i);
    return 0;
}

void LobbyData::Clear() {
    if (GameList) GameList->clear();
    if (AdvIconList) AdvIconList->clear();
    MailAllDatas().Clear();
}

}  // namespace Common::Data
