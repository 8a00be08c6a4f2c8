/*
 * Registers SpriteMask as a Renderer whose sprite is reachable by name.
 */
#include "engine/render/SpriteMask.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(engine::SpriteMask, "engine.SpriteMask") {
    type.Base<engine::Renderer>().Field("sprite", &engine::SpriteMask::sprite);
}
