#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
#include "slot/framework/protocol/HitPatterns.h"

#include <cstdint>

namespace Korvane::Slot::Ombrettu {

// The ids the game tests. M symbols are M1 to M5; a level-up turns id k + 1 into id k.
enum class SymbolID : int32_t {
    Wild = 0,
    C1 = 1,
    M1 = 2,
    M2 = 3,
    M3 = 4,
    M4 = 5,
    M5 = 6,
    Mystry = 13,
    DummyWild = 14,
};

constexpr int32_t Id(SymbolID id) { return static_cast<int32_t>(id); }
constexpr bool IsMSymbol(int32_t id) { return id >= Id(SymbolID::M1) && id <= Id(SymbolID::M5); }

// The feature a Free scene plays; the model keeps it as a plain number with NONE for no feature.
enum class FreeGameType : int32_t { respin = 0, freeGame = 1 };
constexpr int32_t NO_FEATURE = -1;
constexpr int32_t Kind(FreeGameType type) { return static_cast<int32_t>(type); }

// The wild reel: a wild on it starts the wild sequences.
constexpr int32_t WILD_REEL = 2;

// A spin's or a replayed round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    bool isShowWild = false;
    bool isChangeSymbol = false;
    int32_t changedSymbolID = 0;
    int32_t tableIdxInFreeGame = 0;
    int64_t extendPlayerWin = 0;
    int32_t specialFeatureIndex = 0;
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

// The game's broadcasts: each text is "FeatureEvent." and the constant's name.
struct FeatureEvent {
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
    static constexpr const char* ON_RESPIN_SHOWOMBRETTU = "FeatureEvent.ON_RESPIN_SHOWOMBRETTU";
    static constexpr const char* ON_POT_CORVERCOMPLETE = "FeatureEvent.ON_POT_CORVERCOMPLETE";
    static constexpr const char* SHOW_POT_OPEN = "FeatureEvent.SHOW_POT_OPEN";
    static constexpr const char* ON_SHOW_POT_OPEN_COMPLETE = "FeatureEvent.ON_SHOW_POT_OPEN_COMPLETE";
    static constexpr const char* RESPIN_RESET = "FeatureEvent.RESPIN_RESET";
    static constexpr const char* ON_RESPIN_TRIGGER = "FeatureEvent.ON_RESPIN_TRIGGER";
    static constexpr const char* ON_RESPIN_TRIGGER_COMPLETE = "FeatureEvent.ON_RESPIN_TRIGGER_COMPLETE";
    static constexpr const char* RESPIN_INBASE_INIT = "FeatureEvent.RESPIN_INBASE_INIT";
    static constexpr const char* FREEGAME_FEATURE_START = "FeatureEvent.FREEGAME_FEATURE_START";
    static constexpr const char* FREEGAME_FEATURE_COMPLETE = "FeatureEvent.FREEGAME_FEATURE_COMPLETE";
    static constexpr const char* ON_FREEGAME_RESET = "FeatureEvent.ON_FREEGAME_RESET";
    static constexpr const char* ON_RESPIN_INIT = "FeatureEvent.ON_RESPIN_INIT";
    static constexpr const char* ON_RESPIN_BACK_TO_BASE = "FeatureEvent.ON_RESPIN_BACK_TO_BASE";
};

// The server's trigger names in a spin's special results.
struct SpecialHit {
    static constexpr const char* BASE_RESPIN = Protocol::SpecialHitInfo::baseGameReSpin;
    static constexpr const char* RESPIN_WIN = Protocol::SpecialHitInfo::reSpin_01;
    static constexpr const char* FREE_GAME = Protocol::SpecialHitInfo::freeGame_02;
    static constexpr const char* FREE_GAME_MORE = Protocol::SpecialHitInfo::freeGame_03;
};

}  // namespace Korvane::Slot::Ombrettu
