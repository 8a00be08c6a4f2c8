#pragma once

#include "app/bridge/EffectBuffData.h"
#include "net/DataStruct/RecordMapping.h"

#include <cstdint>
#include <optional>
#include <string>

// What a game reports back to the lobby; the lobby reads it whenever it needs it.
class GameToLobbyData {
public:
    static constexpr int32_t GAME_IDLE = 0;
    static constexpr int32_t GAME_BUSY = 1;
    static constexpr int32_t GAME_CONNECTING = 2;

    bool isSpecialSpin = false;
    bool isReplay = false;
    std::string saveToHonorWallSeq;
    bool isHanging = false;
    int64_t gameLineWayPayment = 0;
    float winMultiple = 0;
    std::string gameVersion;
    int32_t gameState = GAME_IDLE;
    std::string gameSeq;
    // The last spin's lobby records as the slot server sent them.
    lobbyrecord::Json expInfo;
    lobbyrecord::Json useItemResult;
    lobbyrecord::Json treasureDropData;
    lobbyrecord::Json taskChangeInfo;
    bool isGamePlaying = false;
    bool pushsShutup = false;
    int32_t hallId = 0;
    bool marqueeShutup = false;
    bool inMainScene = false;
    std::optional<EffectBuffData> buff;
};

// The slot game-server address a game posts to.
class GameInfo {
public:
    std::string gameServerIp;
    std::string gameServerPort;
};
