#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/games/Quibbert/BackgroundControlView.h"
#include "slot/games/Quibbert/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot {
class GameStateProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Quibbert {

class BackgroundControlMediator : public IMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    engine::Ref<BackgroundControlView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void SwitchBackground();
    void WheelEnter();
    void ShowBackground7();
};

}  // namespace Korvane::Slot::Quibbert
