/*
 * Connects FreeGameCountingView to the feature data of the injected proxy. The base's
 * AfterRegister hook is used to call SendFeatureUI, so a newly registered view needs no separate
 * call for it.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Sarvelle/FeatureProxy.h"
#include "slot/games/Sarvelle/FreeGameCountingView.h"

#include <memory>

namespace Korvane::Slot::Sarvelle {

class FreeGameCountingMediator : public KeptViewMediator<IMediator, FreeGameCountingView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    // Where the counter stands is where the wilds fly from.
    void SendFeatureUI();
    void CheckFeatureUIPosition();
    void SendChangeWildCount();

protected:
    void AfterRegister() override { SendFeatureUI(); }

private:
    engine::Vector2 CounterPosition() const;
};

}  // namespace Korvane::Slot::Sarvelle
