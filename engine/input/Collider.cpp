/*
 * Registers the collider under "engine.Collider", its flag through getter and setter, its box as
 * directly accessed fields.
 */
#include "engine/input/Collider.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(engine::Collider, "engine.Collider") {
    type.Base<engine::Component>()
        .Property("enabled", &engine::Collider::enabled, &engine::Collider::SetEnabled)
        .Field("center", &engine::Collider::center)
        .Field("size", &engine::Collider::size);
}
