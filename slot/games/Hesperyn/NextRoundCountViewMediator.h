/*
 * Declares the link between the counter's view and the feature messages. It includes the view's
 * header, while that header merely forward-declares this class, which keeps the two from including
 * each other.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Hesperyn/FeatureProxy.h"
#include "slot/games/Hesperyn/NextRoundCountView.h"

#include <memory>

namespace Korvane::Slot::Hesperyn {

class NextRoundCountViewMediator : public KeptViewMediator<IMediator, NextRoundCountView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void OnFeatureDataSetup();
    void OnUpdateNextRoundCount();
    void CompleteScatterFly();
};

}  // namespace Korvane::Slot::Hesperyn
