#pragma once

#include "ui/effects/AnimManagerBasic.h"

// The game-reward widget's store collect animation, played and stopped by the base triggers.
class StoreCollectObj2AnimMag : public AnimManagerBasic {
public:
    StoreCollectObj2AnimMag() = default;
    StoreCollectObj2AnimMag(const StoreCollectObj2AnimMag& other) = default;
};
