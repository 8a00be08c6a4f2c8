/*
 * Finds a component's RectTransform by a checked cast of its object's transform, and registers the
 * base type for reflection.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace engine

ENGINE_TYPE(engine::UIBehaviour, "engine.UIBehaviour") { type.Base<engine::Behaviour>(); }
