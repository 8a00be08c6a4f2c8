#pragma once

#include "ui/effects/AnimManagerBasic.h"

// The game-reward widget's store collect animation, played and stopped by the base triggers.
class StoreCollectObjAnimMag : public AnimManagerBasic {
public:
    StoreCollectObjAnimMag() = default;
    StoreCollectObjAnimMag(const StoreCollectObjAnimMag& other) = default;
};
