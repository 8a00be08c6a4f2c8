#include "lobby/rewards/PiggyBankModule.h"

#include "data/models/IGameDatas.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>

using engine::PlayerPrefs;

bool PiggyBankModule::CheckUnfinishedPurchase() const { return !PlayerPrefs::GetString(PiggyBankReceipt, "").empty(); }
