/*
 * Links the extra-round event to the free game's board view, held in its own type because the base
 * view has no bout boards.
 */
#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/games/Hesperyn/FeatureProxy.h"
#include "slot/games/Hesperyn/FreeBoardView_200019.h"

#include <memory>

namespace Korvane::Slot::Hesperyn {

class FreeBoardViewMediator_200019 : public FreeBoardViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    // Empty while no view of this type is registered.
    engine::Ref<FreeBoardView_200019> freeBoardView_200019;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void OnExtraRoundStart();
};

}  // namespace Korvane::Slot::Hesperyn
