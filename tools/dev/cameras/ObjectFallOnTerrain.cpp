/*
 * Polls for the Return key in Update and hands the direct children of objectParent to AlignManager
 * as one list.
 */
#include "tools/dev/cameras/ObjectFallOnTerrain.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/reflect/TypeBuilder.h"
#include "tools/dev/align/AlignManager.h"

void ObjectFallOnTerrain::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Return)) return;
    engine::Transform* parent = objectParent.Get();
    if (!parent || parent->childCount() == 0) return;
    AlignManager::List children;
    // Grandchildren are not listed themselves; an unset or childless parent has already returned
    // above.
    for (int32_t i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
    AlignManager::FallOnTerrain(children, true, ExtentsGetter::BoundType::Collider);
}

ENGINE_TYPE(ObjectFallOnTerrain, "ObjectFallOnTerrain") {
    type.Base<engine::Behaviour>().Field("objectParent", &ObjectFallOnTerrain::objectParent);
}
