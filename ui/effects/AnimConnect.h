#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/effects/BonusTextAnimMag.h"

// Forwards the bonus text's animation events from a child object.
class AnimConnect : public engine::Behaviour {
public:
    engine::Ref<BonusTextAnimMag> bonusTextAnimMag;

    AnimConnect() = default;
    AnimConnect(const AnimConnect& other) = default;

    void Play();
    void Stop();
    void PlayCollectCoin();
};
