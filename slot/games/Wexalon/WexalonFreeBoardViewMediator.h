#pragma once

#include "engine/loop/Coroutine.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/games/Wexalon/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Wexalon {

// The game's free boards: the retrigger board shows the card row instead of the added spins, and
// its close restores the next spin's max-trigger flag and lets the counter add the spins.
class WexalonFreeBoardViewMediator : public FreeBoardViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Register(IView* view) override;
    void ShowRetriggerBoard() override;
    void OnFeatureRetriggerBoardComplete();
};

}  // namespace Korvane::Slot::Wexalon
