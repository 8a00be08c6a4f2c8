/*
 * Registers the type under its name, with AnimManagerBasic as its base.
 */
#include "lobby/rewards/GameRewardAnimMag.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(GameRewardAnimMag, "GameRewardAnimMag") { type.Base<AnimManagerBasic>(); }
