#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/games/NorvessaWater/LinkCollectEffectView.h"

namespace Korvane::Slot::Norvessa_Water {

class LinkCollectEffectViewMediator : public IMediator {
public:
    engine::Ref<LinkCollectEffectView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ShowCollectEffect();
    void HideCollectEffect();
};

}  // namespace Korvane::Slot::Norvessa_Water
