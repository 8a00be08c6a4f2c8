/*
 * Registers the component for reflection with AnimManagerBasic as its base and no fields added.
 */
#include "app/lobby/StoreCollectObj2AnimMag.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(StoreCollectObj2AnimMag, "StoreCollectObj2AnimMag") { type.Base<AnimManagerBasic>(); }
