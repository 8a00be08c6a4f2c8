#pragma once

#include "app/bridge/GameToLobbyData.h"
#include "app/bridge/InGameJackpotInfo.h"
#include "app/bridge/ItemInfo.h"
#include "app/bridge/MachineInfo.h"
#include "engine/reflect/Any.h"
#include "ui/widgets/ScrollingDataCollection.h"

#include <cstdint>
#include <optional>
#include <string>

// What the host gives a running game. The lobby fills only `gameInfo`.
class LobbyToGameData {
public:
    int64_t credit = 0;
    std::string token;
    std::string memberID;
    GameInfo gameInfo;
    std::string replaySeq;
    std::optional<ItemInfo> useCardData;
    int32_t guideStateID = 0;
    // A tutorial's canned spin replies for the game to play instead of asking its server; the
    // game takes them once.
    engine::Any guideData;
    std::optional<ScrollingDataCollection> scrollingData;  // none: the game keeps its own big-win tiers
    std::optional<MachineInfo> machineInfo;
    InGameJackpotInfo inGameJackpotInfo;  // the jackpot pools, set before the host's jackpot messages
    std::string hallName;
    std::string gameName;
    std::string avatarCdnPath;
    std::string gameBundlePath;
    std::string commonSkinBundlePath;
    std::string commonAssetPath;
    std::string language;
    std::string skinType = "none";
    bool encrypt = false;
};
