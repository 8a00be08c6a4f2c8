#include "lobby/rewards/GameRewardUIObj.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(GameRewardUIObj, "GameRewardUIObj") { type.Base<LobbyBarWidget>(); }
