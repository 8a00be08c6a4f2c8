/*
 * Finds a game's loader in the lobby's list and builds bundle addresses; the lookup gives null
 * while the lobby data or its list is absent.
 */
#include "app/bridge/GameLoaderSupport.h"

#include "data/GameDatasManager.h"
#include "data/models/LobbyData.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Random.h"

namespace GameLoaderSupport {

std::shared_ptr<GameSingleLoaderBase> FindSingleLoader(int32_t gameId, int32_t lobbyGameType) {
    if (!GameDatasManager::Contains<Common::Data::LobbyData>()) return nullptr;
    const auto& list = GameDatasManager::Get<Common::Data::LobbyData>().GameList;
    if (!list) return nullptr;
    for (const auto& entry : *list) {
        if (!entry || entry->GameId != gameId) continue;
        // The first entry with the id decides: a wrong kind or a missing loader ends the search
        // even if a later duplicate would fit.
        if (static_cast<int32_t>(entry->LobbyGameType) != lobbyGameType || !entry->SingleLoader) return nullptr;
        return GameSingleLoaderBase::FromEntry(entry->SingleLoader);
    }
    return nullptr;
}

std::string BustedAddress(const std::string& bundlePath) {
    // The number is drawn anew on each call, so two calls for one path normally give different
    // addresses.
    return bundlePath + "?r=" + engine::NetFormat::ToString(engine::Random::Global().Value() * 9999999.0f);
}

}  // namespace GameLoaderSupport
