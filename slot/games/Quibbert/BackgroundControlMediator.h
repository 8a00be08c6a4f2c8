/*
 * Declares the link between the game's background messages and BackgroundControlView, which the
 * base template takes as its view type.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Quibbert/BackgroundControlView.h"
#include "slot/games/Quibbert/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot {
// A forward declaration is enough for the shared_ptr member; the .cpp, which reads curScene,
// includes the full type.
class GameStateProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Quibbert {

class BackgroundControlMediator : public KeptViewMediator<IMediator, BackgroundControlView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void SwitchBackground();
    void WheelEnter();
    void ShowBackground7();
};

}  // namespace Korvane::Slot::Quibbert
