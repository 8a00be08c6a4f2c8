/*
 * Registers the component for reflection with AnimManagerBasic as its base and no fields added.
 */
#include "app/lobby/StoreCollectObjAnimMag.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(StoreCollectObjAnimMag, "StoreCollectObjAnimMag") { type.Base<AnimManagerBasic>(); }
