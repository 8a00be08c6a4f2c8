/*
 * Declares the transition mediator that reads the feature proxy on top of the base behaviour, so a
 * respin can be told from a free game.
 */
#pragma once

#include "slot/framework/ui/TransitionView.h"
#include "slot/framework/ui/TransitionViewMediator.h"
#include "slot/games/Ombrettu/Slot82_RespinView.h"

#include <memory>

namespace Korvane::Slot::Ombrettu {

class Slot82_TransitionViewMediator : public TransitionViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Register(IView* view) override;

protected:
    bool ShowsTransition() const override;
};

}  // namespace Korvane::Slot::Ombrettu
