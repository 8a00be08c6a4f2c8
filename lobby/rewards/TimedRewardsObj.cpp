#include "lobby/rewards/TimedRewardsObj.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(TimedRewardsObj, "TimedRewardsObj") { type.Base<LobbyBarWidget>(); }
