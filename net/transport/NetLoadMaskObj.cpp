/*
 * Makes the most recently awakened mask object the one Instance returns.
 */
#include "net/transport/NetLoadMaskObj.h"

#include "engine/reflect/TypeBuilder.h"

void NetLoadMaskObj::Awake() { instance_ = engine::Ref<NetLoadMaskObj>(this); }

ENGINE_TYPE(NetLoadMaskObj, "NetLoadMaskObj") { type.Base<engine::Behaviour>(); }
