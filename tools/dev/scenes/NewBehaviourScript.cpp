/*
 * Start subscribes to the completion callback of the SequenceController on the same object, and
 * OnDestroy takes the subscription back. In between, every name reported is logged. An object
 * without such a controller is left alone in both places.
 */
#include "tools/dev/scenes/NewBehaviourScript.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "ui/effects/SequenceController.h"

namespace {
// Adding and removing share this one binding, since Remove has to be given the equal of what was
// added.
SequenceController::OnSequenceCallBack::Handler Handler(NewBehaviourScript* self) {
    return SequenceController::OnSequenceCallBack::Handler::Bind(self, &NewBehaviourScript::HandleSequenceController);
}
}  // namespace

void NewBehaviourScript::Start() {
    if (SequenceController* sequence = gameObject()->GetComponent<SequenceController>())
        sequence->HandleOnSequenceComplete.Add(Handler(this));
}

void NewBehaviourScript::OnDestroy() {
    // The player may stay on the object after this component goes.
    if (SequenceController* sequence = gameObject()->GetComponent<SequenceController>())
        sequence->HandleOnSequenceComplete.Remove(Handler(this));
}

void NewBehaviourScript::HandleSequenceController(const std::string& sequenceName) {
    engine::Log::Info("NewBehaviourScript", sequenceName);
}

ENGINE_TYPE(NewBehaviourScript, "NewBehaviourScript") { type.Base<engine::Behaviour>(); }
