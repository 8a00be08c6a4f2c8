#include "app/LobbyGameUpdate.h"

#include "engine/prefs/PlayerPrefs.h"

namespace {
constexpr const char* kTempBetIndexKey = "GameTempBetIndex";
}

int32_t LobbyGameUpdate::TempBetIndex() { return engine::PlayerPrefs::GetInt(kTempBetIndexKey, 0); }

void LobbyGameUpdate::SetTempBetIndex(int32_t value) {
    engine::PlayerPrefs::SetInt(kTempBetIndexKey, value);
    GameTempIndexSlot() = value;
}
