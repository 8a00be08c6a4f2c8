#pragma once

#include "app/bridge/EffectBuffData.h"
#include "app/bridge/GameSetting.h"
#include "net/DataStruct/JsonValue.h"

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
    lobbyrecord::JsonValue expInfo;
    lobbyrecord::JsonValue useItemResult;
    lobbyrecord::JsonValue treasureDropData;
    lobbyrecord::JsonValue taskChangeInfo;
    bool isGamePlaying = false;
    bool pushsShutup = false;
    int32_t hallId = 0;
    bool marqueeShutup = false;
    bool inMainScene = false;
    std::optional<EffectBuffData> buff;
};

// A game's settings from the lobby server, as a record and as the text it came in.
class GameSettingInfo {
public:
    int32_t id = 0;
    int32_t gameId = 0;
    std::string gameSettings;
    char active = 0;
    GameSetting gameSetting;
};

// The slot game-server address a game posts to, and the game's settings when the lobby has them.
class GameInfo {
public:
    std::string gameServerIp;
    std::string gameServerPort;
    std::optional<GameSettingInfo> gameSettingInfo;
};
