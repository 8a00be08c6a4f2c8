#include "lobby/rewards/BigWheelModule.h"

#include "data/models/IGameDatas.h"
#include "engine/prefs/PlayerPrefs.h"
#include "net/DataStruct/RewardService.h"

#include <cstdint>
#include <memory>

using engine::PlayerPrefs;

int32_t BigWheelModule::SlotGameLastGameIdTemp() { return PlayerPrefs::GetInt(SlotGameLastGameIdTempKey, 0); }

void BigWheelModule::SetSlotGameLastGameIdTemp(int32_t gameId) {
    PlayerPrefs::SetInt(SlotGameLastGameIdTempKey, gameId);
}
