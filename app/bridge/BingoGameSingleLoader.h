#pragma once

#include "app/bridge/GameSingleLoaderBase.h"

// A bingo title's bundle: named by the title's lower-case name, below the bingo game bundle path.
class BingoGameSingleLoader : public GameSingleLoaderBase {
public:
    // A title the manifest does not list keeps its address but no hash.
    explicit BingoGameSingleLoader(int32_t GameId);
    // Constructs, then fetches the loading picture of a title whose bundle is cached.
    static std::shared_ptr<BingoGameSingleLoader> Create(int32_t GameId);

    int32_t Type = 0;

    std::string ServerPath() const override;
    engine::Coroutine DownLoadBundle() override;
};
