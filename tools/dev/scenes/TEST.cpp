/*
 * Logs its creation and its end, and on Remove destroys two objects, the one named "SUB" and its
 * own.
 */
#include "tools/dev/scenes/TEST.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "tools/dev/scenes/TEST_SUB.h"

void TEST::Awake() { engine::Log::Info("", "TEST Awake"); }

void TEST::OnDestroy() { engine::Log::Info("", "TEST OnDestroy"); }

void TEST::Remove() {
    // Found by name, not through script; without a match only the stage goes.
    if (engine::GameObject* sub = engine::GameObject::Find("SUB")) engine::Object::Destroy(sub);
    engine::Object::Destroy(gameObject());
}

ENGINE_TYPE(TEST, "TEST") { type.Base<BaseStage>().Field("script", &TEST::script).Method("Remove", &TEST::Remove); }
