#pragma once

#include "engine/loop/Coroutine.h"
#include "slot/framework/win/WinViewMediator.h"

#include <memory>

namespace Korvane::Slot::Norvessa_Water {

class FeatureProxy;

// The game's win mediator: the framework's (its win model is the base's).
class WinViewMediator_Norvessa_Water : public WinViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
};

}  // namespace Korvane::Slot::Norvessa_Water
