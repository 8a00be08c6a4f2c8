/*
 * Passes Play, Stop and PlayCollectCoin calls, registered by name, on to the linked
 * BonusTextAnimMag.
 */
#include "ui/effects/AnimConnect.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(AnimConnect, "AnimConnect") {
    type.Base<Behaviour>()
        .Field("bonusTextAnimMag", &AnimConnect::bonusTextAnimMag)
        .Method("Play", &AnimConnect::Play)
        .Method("Stop", &AnimConnect::Stop)
        .Method("PlayCollectCoin", &AnimConnect::PlayCollectCoin);
}

void AnimConnect::Play() {
    // The reference is resolved on every call, so an unset or destroyed target turns the call into
    // a no-op.
    if (BonusTextAnimMag* mag = bonusTextAnimMag.Get()) mag->Play();
}
void AnimConnect::Stop() {
    if (BonusTextAnimMag* mag = bonusTextAnimMag.Get()) mag->Stop();
}
void AnimConnect::PlayCollectCoin() {
    if (BonusTextAnimMag* mag = bonusTextAnimMag.Get()) mag->PlayCollectCoin();
}
