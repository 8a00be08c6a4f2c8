/*
 * Declares the mediator that forwards the show and hide requests of the collect effect to
 * whichever view is currently registered.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/NorvessaWater/LinkCollectEffectView.h"

namespace Korvane::Slot::Norvessa_Water {

class LinkCollectEffectViewMediator : public KeptViewMediator<IMediator, LinkCollectEffectView> {
public:
    void ShowCollectEffect();
    void HideCollectEffect();
};

}  // namespace Korvane::Slot::Norvessa_Water
