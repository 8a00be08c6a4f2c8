#include "lobby/rewards/RewardAds.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(RewardAds, "RewardAds") { type.Base<LobbyBarWidget>(); }
