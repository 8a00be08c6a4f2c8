/*
 * On waking, counts the active components of the target's kind and, if there is more than one,
 * destroys either the target component or this whole object.
 */
#include "slot/framework/services/effects/SingleObjectBehavior.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

void SingleObjectBehavior::Awake() {
    engine::Component* target = targetType.Get();
    if (!target) return;
    // The kind is the target's runtime type, so the scene picks it by pointing at a component.
    const engine::TypeInfo* kind = engine::TypedObjectOf(target).type;
    if (!kind) return;
    int32_t count = 0;
    for (engine::Component* component : engine::Object::FindObjectsOfType<engine::Component>(false)) {
        const engine::TypeInfo* type = engine::TypedObjectOf(component).type;
        // Derived kinds count too, and so does the target itself when active: 1 means it is alone,
        // 2 means another one exists.
        if (type && type->IsA(*kind)) ++count;
    }
    if (count <= 1) return;
    if (onlyDestroyComponent) {
        engine::Object::Destroy(target);
    } else {
        engine::Object::Destroy(gameObject());
    }
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::SingleObjectBehavior, "Korvane.SingleObjectBehavior") {
    type.Base<engine::Behaviour>()
        .Field("targetType", &Korvane::SingleObjectBehavior::targetType)
        .Field("onlyDestroyComponent", &Korvane::SingleObjectBehavior::onlyDestroyComponent);
}
