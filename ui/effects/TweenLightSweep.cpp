/*
 * Registers the light sweep tween under its namespaced name, based on TweenVector2.
 */
#include "ui/effects/TweenLightSweep.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game::LightSweep {

ENGINE_TYPE(TweenLightSweep, "Game.LightSweep.TweenLightSweep") { type.Base<TweenVector2>(); }

}  // namespace Game::LightSweep
