#pragma once

#include "app/bridge/GameToLobbyData.h"
#include "app/bridge/HallContent.h"
#include "app/bridge/InGameJackpotInfo.h"
#include "app/bridge/ItemInfo.h"
#include "app/bridge/MachineInfo.h"
#include "engine/reflect/Any.h"
#include "engine/runtime/OrderedMap.h"
#include "ui/widgets/ScrollingDataCollection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AssetBundle;
}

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
    engine::OrderedMap<std::string, std::shared_ptr<engine::AssetBundle>> variantBundles;
    std::string avatarCdnPath;
    std::function<void()> OnHomeButtonClick;  // the host's; no game calls it
    engine::Any extraData;
    std::string gameBundlePath;
    std::string commonSkinBundlePath;
    std::string commonAssetPath;
    std::string language;
    std::string skinType = "none";
    HallContent hallContent;
    std::function<void(const std::string&)> OnErrorReporterCatched;  // the host's; no game calls it
    InGameJackpotHitInfo inGameJackpotHitInfo;
    bool encrypt = false;
};
