/*
 * Marks its game object as persistent across scene loads when the component awakes.
 */
#include "core/singleton/DontDestroy.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Core::Common::DontDestroy, "Core.Common.DontDestroy") { type.Base<engine::Behaviour>(); }

namespace Core::Common {

void DontDestroy::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

}  // namespace Core::Common
