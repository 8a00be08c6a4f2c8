#pragma once

#include "app/bridge/GameSingleLoaderBase.h"

#include <memory>
#include <string>

// Shared by the slot and bingo game loaders.
namespace GameLoaderSupport {

// The single loader of the first game-list entry with this id, when it is of the given kind
// (slot 2, bingo 1); null otherwise.
std::shared_ptr<GameSingleLoaderBase> FindSingleLoader(int32_t gameId, int32_t lobbyGameType);
// The bundle address with a cache-busting "?r=" query; the bundle cache ignores the query.
std::string BustedAddress(const std::string& bundlePath);

}  // namespace GameLoaderSupport
