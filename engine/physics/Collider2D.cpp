/*
 * Registers the two 2-D collider shapes for reflection, each with its type name, its base
 * Behaviour and the fields that can be reached by name.
 */
#include "engine/physics/Collider2D.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(engine::CircleCollider2D, "engine.CircleCollider2D") {
    type.Base<engine::Behaviour>()
        .Field("radius", &engine::CircleCollider2D::radius)
        .Field("offset", &engine::CircleCollider2D::offset);
}
ENGINE_TYPE(engine::EdgeCollider2D, "engine.EdgeCollider2D") {
    type.Base<engine::Behaviour>()
        .Field("points", &engine::EdgeCollider2D::points)
        .Field("offset", &engine::EdgeCollider2D::offset);
}
