#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

// The engine's own object classes, so that registered classes can name them as bases.
ENGINE_TYPE(engine::Object, "engine.Object") {}
ENGINE_TYPE(engine::GameObject, "engine.GameObject") { type.Base<engine::Object>(); }
ENGINE_TYPE(engine::Component, "engine.Component") { type.Base<engine::Object>(); }
ENGINE_TYPE(engine::Transform, "engine.Transform") { type.Base<engine::Component>(); }
ENGINE_TYPE(engine::Behaviour, "engine.Behaviour") { type.Base<engine::Component>(); }
