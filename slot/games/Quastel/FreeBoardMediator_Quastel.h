#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/games/Quastel/FeatureProxy.h"
#include "slot/games/Quastel/FreeBoardView_Quastel.h"

#include <memory>

namespace Korvane::Slot::Quastel {

// The framework's free-game boards; the retrigger board starts at the door that filled.
class FreeBoardMediator_Quastel : public FreeBoardViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<FreeBoardView_Quastel> quastelView;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ShowRetriggerBoard() override;
};

}  // namespace Korvane::Slot::Quastel
