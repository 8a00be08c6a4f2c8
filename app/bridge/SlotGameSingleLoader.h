#pragma once

#include "app/bridge/GameSingleLoaderBase.h"

// A slot game's bundle: named by the decimal game id, below the storage path's slot folder.
class SlotGameSingleLoader : public GameSingleLoaderBase {
public:
    // A game coming soon, or one the manifest does not list, keeps no address and no hash.
    explicit SlotGameSingleLoader(int32_t GameId);
    // Constructs, then fetches the loading picture of a game whose bundle is cached.
    static std::shared_ptr<SlotGameSingleLoader> Create(int32_t GameId);

    int32_t Type = 0;

    std::string ServerPath() const override;
    engine::Coroutine DownLoadBundle() override;
};
